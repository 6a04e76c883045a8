#pragma once

#include "game/player/motion.h"
#include "playtest/driver.h"
#include "playtest/moves.h"

namespace nilo {
class pc_all_nilo;
}

namespace playtest {

/// A second game in which to try moves and take them back. It has the real dreamer, and of a room only what
/// bears on a route: tiles, lasting blocks, springs, rings and traps. Crumbling blocks are left out, since
/// they may be gone.
class rehearsal {
public:
    /// All that decides what the dreamer does next.
    struct moment {
        rt::vec2 position;
        nilo::player_motion motion;
        rt::timer_bank timers;
        bool dropping = false;
        int clock = 0;
        int hits = 0; ///< Taken since the rehearsal began.
        held_buttons held{};
    };

    explicit rehearsal(const rt::catalogue& assets);

    /// Takes over a running game's room, with its tiles as they are now, and what its dreamer can do.
    moment copy(driver& live);
    void rewind(const moment& to);
    void step(const held_buttons& held);
    moment now();

    const nilo::pc_all_nilo& dreamer() { return stand_in(); }
    const rt::tile_layer& tiles() const { return tiles_; }
    int hits() { return stage_.data().common.damage_taken; }
    /// Whether waiting can change anything.
    bool has_clockwork() const { return has_clockwork_; }

private:
    void enter_room();
    void take_form_of(const nilo::pc_all_nilo& live);
    nilo::pc_all_nilo& stand_in();

    driver stage_;
    rt::room_id room_;
    rt::tile_layer tiles_;
    bool has_clockwork_ = false;
};

} // namespace playtest
