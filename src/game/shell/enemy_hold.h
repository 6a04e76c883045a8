#pragma once

namespace nilo {

class game;

/// Whether enemies that an attack has frozen take up their animation with the rest.
enum class frozen_enemies { animate, stay_still };

/// Stops every enemy, picture and all, for a transition or a conversation.
void hold_enemies(game& running);
void release_enemies(game& running, frozen_enemies frozen);

} // namespace nilo
