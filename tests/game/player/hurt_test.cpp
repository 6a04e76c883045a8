/*
 * Covers how the player takes damage: the amount, the delay before a touch counts, the time
 * without further harm, and defeat. Some tests place posts that touch the player and step frames,
 * while others call hurt_player directly to skip the contact. Both paths are judged by the same
 * health, counters and last teleport.
 */
#include "game/player/hurt.h"
#include "game/player/stage.h"
#include "game/presentation/music_box.h"

namespace nilo::testing {
namespace {

using hurt = stage;

// A hit of 50 is cut to 24 where one of 15 passes whole, and even 500 takes no more than 120 when
// the last argument is 120.
TEST(contact_damage, is_bounded_on_both_sides_by_the_difficulty) {
    EXPECT_DOUBLE_EQ(contact_damage(50, 0, 10, 120), 24);
    EXPECT_DOUBLE_EQ(contact_damage(15, 0, 10, 120), 15);
    EXPECT_DOUBLE_EQ(contact_damage(50, 0, 45, 500), 20);
    EXPECT_DOUBLE_EQ(contact_damage(500, 20, 0, 120), 120);
}

// The first frame only notes the touch; the second takes 10 from 120, pushes the player back and
// starts 90 frames of invulnerability.
TEST_F(hurt, a_touch_lands_a_frame_later_and_knocks_back) {
    place_post(start, 10);
    frames();
    EXPECT_EQ(stats().player_currenthp, 120);
    frames();
    EXPECT_EQ(stats().player_currenthp, 110);
    EXPECT_EQ(player().run_current, -3.5);
    EXPECT_TRUE(shows("10"));
    EXPECT_EQ(frames_until([&] { return !player().invulnerable(); }), 90);
}

TEST_F(hurt, an_enemy_that_flinches_in_time_does_no_harm) {
    post& foe = place_post(start, 10);
    frames();
    // Armed between the two frames, the flinch cancels a touch that was already noted.
    foe.timers.arm(enemy::flinch_timer, 15);
    frames();
    EXPECT_EQ(stats().player_currenthp, 120);
}

TEST_F(hurt, a_dash_slips_through_enemies_with_one_miss) {
    place_post(start + rt::vec2{30, 0}, 10);
    place_post(start + rt::vec2{50, 0}, 10);
    press(button::b);
    frames(13);
    EXPECT_EQ(stats().player_currenthp, 120);
    // Two posts are passed in one dash, yet just one floating text appears.
    EXPECT_EQ(count("ui_gui_floatingtext"), 1);
}

TEST_F(hurt, a_pitfall_bounces_even_an_invulnerable_dreamer) {
    for (int touch = 0; touch < 2; ++touch) {
        // Reset on each pass, so that -10 proves a new bounce the second time too. Only the first
        // touch costs health, 120 - 24 = 96, and counts as damage.
        player().jump_speed = 5;
        hurt_player(player(), 24, hurt_reaction::bounce);
        EXPECT_EQ(player().jump_speed, -10);
        EXPECT_FALSE(player().pushed());
    }
    EXPECT_EQ(stats().player_currenthp, 96);
    EXPECT_EQ(common().damage_taken, 1);
}

TEST_F(hurt, a_defeat_drops_the_dreamer_through_the_floor_and_ends_the_run) {
    hurt_player(player(), 500);
    EXPECT_EQ(stats().player_currenthp, 0);
    EXPECT_EQ(common().death_taken, 1);
    EXPECT_EQ(shell().last_teleport(), teleport_target::game_over);
    // Larger y is lower on the screen, so this waits until the player has sunk 20 below the start.
    frames_until([&] { return player().y > start.y + 20; });
}

TEST_F(hurt, a_defeat_in_an_endless_run_starts_it_afresh) {
    // With both flags set, defeat leads back to the endless run instead of the game over screen,
    // and the pickups noted for the old run are cleared.
    common().dwad_active = shell().dwad.endless_mode = true;
    common().map_pickups.set_value("taken", spawn_map::gone);
    hurt_player(player(), 500);
    EXPECT_EQ(shell().last_teleport(), teleport_target::dream_within_a_dream);
    EXPECT_FALSE(common().dwad_active);
    EXPECT_TRUE(common().map_pickups.empty());
}

TEST_F(hurt, star_power_outlasts_its_music_by_a_second) {
    player().invincible = music_box(world()).invincible = true;
    player().timers.arm(pc_all_nilo::invulnerable_timer, 30);
    EXPECT_EQ(frames_until([&] { return !music_box(world()).invincible; }), 30);
    // Counted from the end of the music, so the player's own flag lasts 90 frames in all.
    EXPECT_EQ(frames_until([&] { return !player().invincible; }), 60);
}

} // namespace
} // namespace nilo::testing
