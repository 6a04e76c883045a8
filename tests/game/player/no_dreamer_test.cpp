#include "game/enemies/air/boss/head.h"
#include "game/input/play_input.h"
#include "game/player/player.h"
#include "ids/rooms.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

namespace nilo {
namespace {

/// The title screen and the pause room have nobody in them who dreams. What follows the dreamer there must
/// wait for one, or go, and never reach for one that isn't there.
class no_dreamer : public ::testing::Test, public playtest::driver {
protected:
    void pause_a_game() {
        play();
        press(button::start);
        frames(30);
        ASSERT_EQ(world().room().id(), rm::gui_m_00_00);
    }
};

struct follower {
    std::string_view kind;
    bool leaves; ///< A spell goes with its caster; the rest wait.
};

constexpr follower followers[] = {
    {"ao_air_boss_spawner", false},
    {"ao_air_boss_head", false},
    {"pa_tho_satellitestar", true},
    {"pa_tho_cosmicbeam_projectile", true},
};

TEST_F(no_dreamer, followers_wait_or_leave_on_the_title_and_in_the_pause_room) {
    for (const bool paused : {false, true}) {
        paused ? pause_a_game() : boot();
        ASSERT_EQ(player_of(world()), nullptr);
        for (const follower& each : followers) {
            SCOPED_TRACE(std::string(each.kind) + (paused ? " paused" : " on the title"));
            const rt::instance_id made = spawn(each.kind, {400, 400}).id();
            frames(120);
            EXPECT_EQ(world().find(made) == nullptr, each.leaves);
        }
    }
}

TEST_F(no_dreamer, the_air_boss_rises_over_a_dreamer_and_waits_for_one) {
    for (const bool dreaming : {true, false}) {
        SCOPED_TRACE(dreaming ? "dreaming" : "on the title");
        dreaming ? play() : boot();
        room(rm::air_o_14_00);
        frames(300);
        EXPECT_EQ(world().count<air::ao_air_boss_head>(), dreaming ? 1 : 0);
    }
}

TEST_F(no_dreamer, the_air_boss_fights_on_alone) {
    boot();
    auto& head = world().create<air::ao_air_boss_head>({1440, 500}, boss_head::standing_depth);
    head.begin_fight();
    frames(600);
    EXPECT_TRUE(head.alive());
}

} // namespace
} // namespace nilo
