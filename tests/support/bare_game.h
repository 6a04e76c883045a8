#pragma once

#include "game/actor.h"
#include "ids/rooms.h"
#include "playtest/driver.h"

namespace nilo::testing {

/// The real game with fresh records in an empty room: no title, no shell and no player.
class bare_game : public playtest::driver {
public:
    bare_game() {
        boot();
        for (rt::instance& booted : world().all()) booted.remove();
        game().init_records();
        enter(rm::gui_g_00_00);
    }

    common_record& common() { return data().common; }

    void enter(rt::room_id wanted) {
        world().go_to(wanted);
        world().change_room_now();
    }

    /// The number of frames until `holds`, or -1 if a minute isn't enough.
    int frames_until(const std::function<bool()>& holds) {
        constexpr int minute = 3600;
        const std::int64_t start = world().frame();
        return until(holds, minute) ? static_cast<int>(world().frame() - start) : -1;
    }
};

} // namespace nilo::testing
