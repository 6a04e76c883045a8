#pragma once

namespace nilo {

class game;
struct common_record;
struct controls_record;

/// Which buttons a finger presses by sliding onto them. The others it only holds, unless it has just come
/// down.
enum class sliding_presses { none, all_but_the_menus };

/// Turns the devices of the control method into the states of the ten virtual buttons.
void poll_buttons(game& played, const controls_record& controls, sliding_presses sliding);

/// Whatever is down now will come back as held, not as pressed.
void suppress_buttons(common_record& common);

} // namespace nilo
