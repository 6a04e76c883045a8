#pragma once

namespace nilo {

class game;

/// What happens on entering the current room, once its instances stand: it names the dream, and may choose
/// the music and put the dreamer at the zone's entry.
void run_room_setup(game& played);

} // namespace nilo
