#pragma once

#include "game/player/player.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/rooms.h"
#include "playtest/driver.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace nilo {

/// A test that starts in the real game: a new slot past its prologue, in the hub, with the iris open.
/// Everything that the driver offers (`frames`, `hold`, `until`, `spawn`, `shot`...) can be called bare.
class playing : public ::testing::Test, public playtest::driver {
public:
    /// A closed room with nothing in it but a level floor, which is clear from x 480 to 2400.
    static constexpr rt::room_id empty_room = rm::tod_a_00_00;
    static constexpr double floor_y = 768;

    playing() { play(); }

    pc_all_nilo& player() { return *player_of(world()); }
    ui_all_nilo& shell() { return shell_of(world()); }
    common_record& common() { return data().common; }
    stats_record& stats() { return data().stats; }
    bool in(rt::room_id wanted) { return world().room().id() == wanted; }

    /// Stands the dreamer on the floor of the empty room, in full health.
    void enter_empty_room(double x = 1200) {
        stats().player_currenthp = stats().player_maxhp;
        room(empty_room, rt::vec2{x, floor_y - 1 - player().body.bottom_bb});
    }

    /// Presses a button, and runs until its handler would take another press.
    void tap(button which) {
        constexpr int menu_delay = 15;
        press(which);
        frames(menu_delay);
    }

    /// The number of frames that it takes until `holds`. The test fails if `most` are not enough.
    int frames_until(const std::function<bool()>& holds, int most = 3000) {
        const std::int64_t start = world().frame();
        EXPECT_TRUE(until(holds, most)) << "still waiting after " << most << " frames";
        return static_cast<int>(world().frame() - start);
    }
    int finish_transition() {
        return frames_until([this] { return !common().transition_active; });
    }

    /// Whether the last frame drew a text that contains `words`.
    bool shows(std::string_view words) { return texts().find(words) != std::string_view::npos; }
    /// How often a sound has started since any was last asked for.
    int times_heard(rt::sound_id sound) {
        const std::vector<rt::sound_id> started = take_sounds();
        return static_cast<int>(std::count(started.begin(), started.end(), sound));
    }
};

} // namespace nilo
