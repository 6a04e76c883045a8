/*
 * Checks what the player sees and hears outside the action: music, banners, floating texts and
 * short-lived effects, timed to the frame. The tests run on a bare game without a play screen
 * unless they call start_play. They read results from the outside, through the text on screen, the
 * gain of playing voices and whether an instance can still be found in the world.
 */
#include "game/presentation/corpse.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/headline_banners.h"
#include "game/presentation/music_box.h"
#include "game/presentation/play_screen.h"
#include "game/presentation/rankup_banner.h"
#include "game/presentation/splatter.h"
#include "game/progression/pickups/star_fountain.h"
#include "ids/art_effects.h"
#include "ids/sounds.h"
#include "runtime/files/file_store.h"
#include "support/bare_game.h"

#include <gmock/gmock.h>

namespace nilo {
namespace {

// The least a play screen needs to be created: it reports no boss bar and no closing iris, so
// neither affects a test.
class plain_screen final : public play_screen {
public:
    bool boss_bar_shown() const override { return false; }
    bool iris_closing() const override { return false; }

private:
    // Tests enter another room after start_play, and the screen has to survive that.
    void on_create() override { persistent = true; }
};

class presentation : public ::testing::Test, public testing::bare_game {
protected:
    void start_play() { world().create<plain_screen>({}, 0); }

    int lifetime(const rt::instance& shown) {
        // Captures the id by value and looks it up each time, because the instance itself is gone
        // when the wait ends.
        return frames_until([this, id = shown.id()] { return !world().find(id); });
    }

    /// -1 unless it is playing and not paused.
    double gain_of(rt::sound_id sound) {
        // Voices without an id are skipped. A muted voice still returns 0, which sets it apart
        // from one that is paused or stopped.
        for (const rt::voice& each : world().sound().voices())
            if (each.id != rt::voice_id::none && each.sound == sound && !each.paused) return each.gain;
        return -1;
    }
};

TEST_F(presentation, music_fades_out_before_the_latest_request_fades_in) {
    play_music(world(), snd::bm_gui_title);
    frames(20);
    EXPECT_EQ(gain_of(snd::bm_gui_title), 0.5);

    play_music(world(), snd::bm_gui_hub);
    frames(5);
    // Half of the 0.5 is gone after five frames, so the fade takes about ten. The tolerance
    // absorbs the rounding of the repeated steps.
    EXPECT_NEAR(gain_of(snd::bm_gui_title), 0.25, 1e-9);
    // Overrides the hub music while the title is still fading, so the hub track must not be heard
    // at all.
    music_box(world()).invincible = true;
    frames(20);
    EXPECT_EQ(gain_of(snd::bm_gui_title), -1);
    EXPECT_EQ(gain_of(snd::bm_gui_hub), -1);
    EXPECT_EQ(gain_of(snd::bm_gui_invincible), 0.5);

    world().sound().stop_all();
    frames();
    // Gain 0, not -1: the music box has started the track again by itself, from silence.
    EXPECT_EQ(gain_of(snd::bm_gui_invincible), 0);
}

TEST_F(presentation, the_pause_room_ducks_the_music_and_holds_other_sounds_and_lost_focus_mutes_it) {
    play_music(world(), snd::bm_gui_hub);
    game().play_sound(snd::se_air_wind);
    enter(rm::gui_m_00_00);
    frames(20);
    EXPECT_EQ(gain_of(snd::bm_gui_hub), 0.2);
    EXPECT_EQ(gain_of(snd::se_air_wind), -1);

    enter(rm::gui_g_00_00);
    // The wind is back without a second play_sound, so the pause room had held it, not stopped it.
    EXPECT_EQ(gain_of(snd::se_air_wind), 0.3);
    devices.focused = false;
    frames();
    EXPECT_EQ(gain_of(snd::bm_gui_hub), 0);
}

TEST_F(presentation, the_nightmare_deepens_every_ten_minutes_but_only_in_play) {
    data().stats.difficulty_nightmare = true;
    data().stats.difficulty_unlocked = 1;
    data().stats.player_playtime = 9;
    common().gameplay_frame = 3600;
    game().saves.delete_slot(0);
    music_box(world());
    enter(rm::gui_g_00_00);
    // Longer than the 600 frames that suffice in play, so the absence of a save shows that time
    // doesn't count here, not that the wait was too short.
    frames(700);
    EXPECT_FALSE(game().files().exists("txt_sf_dat_save_0.sav"));

    start_play();
    enter(rm::gui_g_00_00);
    EXPECT_EQ(frames_until([&] { return data().stats.difficulty_tracked == 2; }), 600);
    EXPECT_EQ(common().enemy_growth, 0.2);
    EXPECT_TRUE(game().files().exists("txt_sf_dat_save_0.sav"));
    EXPECT_TRUE(
        until([&] { return texts() == "A chill runs down your spine . . . Nightmare level 2!"; }, 300));
}

TEST_F(presentation, passing_things_last_their_time) {
    EXPECT_EQ(lifetime(show_floating<ui_gui_largefloatingtext>(world(), {}, "MISS")), 120);
    EXPECT_EQ(lifetime(play_sound_at(world(), {}, snd::se_all_enemyhurt)), 60);
    EXPECT_EQ(lifetime(show_splatter(world(), {}, 0, spr::effect_splatter)),
              6 * assets().frame_count(spr::effect_splatter) - 1 + 60);
    EXPECT_EQ(lifetime(world().create<ui_gui_corpse>({}, 0)), 145);
    EXPECT_EQ(lifetime(shower_stars(world(), {}, 0)), 2);
    EXPECT_EQ(lifetime(world().create<ui_gui_warningtext>({}, 0)), 200);
    EXPECT_EQ(lifetime(world().create<ui_gui_arenatext>({}, 0)), 1);
}

TEST_F(presentation, rankup_banners_type_line_by_line_and_take_turns) {
    const rt::instance& first = show_rankup(world(), {"AB", "C"});
    show_rankup(world(), {"D"});
    const auto frames_to = [&](std::string_view text) {
        return frames_until([&] { return texts() == text; });
    };

    // One letter takes four frames. The pause hides the text and holds the typing, so its 100
    // frames don't appear in the 20 that lead to the next line.
    EXPECT_EQ(frames_to("A"), 4);
    EXPECT_EQ(frames_to("AB"), 4);
    common().game_paused = true;
    frames(100);
    EXPECT_EQ(texts(), "");
    common().game_paused = false;
    EXPECT_EQ(frames_to("C"), 20);
    EXPECT_EQ(lifetime(first), 20 + 60 + 100);
    // More than 0 shows that the second banner wasn't up while the first one lasted.
    EXPECT_THAT(frames_to("D"), ::testing::AllOf(::testing::Gt(0), ::testing::Le(8)));
}

TEST_F(presentation, a_rankup_banner_goes_on_through_a_seamless_gate_and_starts_over_through_the_iris) {
    start_play();
    show_rankup(world(), {"ABCD"});
    frames(8);
    enter(rm::gui_g_00_00);
    frames(4);
    // Two letters before the gate and one after it. With a transition active during the crossing,
    // the same four frames bring only the first letter.
    EXPECT_EQ(texts(), "ABC");

    common().transition_active = true;
    enter(rm::gui_g_00_00);
    common().transition_active = false;
    frames(4);
    EXPECT_EQ(texts(), "A");
}

// A title lasts 60 + 1 + 141 = 202 frames, as the next test counts. The first one would be gone
// after 150 + 190 frames, so the text must come from a restart, and 190 + 15 = 205 is past the end
// of the new one.
TEST_F(presentation, the_zone_title_starts_afresh_with_a_new_dream) {
    show_zone_title(world());
    frames(150);
    common().dream_current = "Big Top";
    show_zone_title(world());
    frames(190);
    EXPECT_EQ(texts(), "BIG TOP");
    frames(15);
    EXPECT_EQ(world().count<ui_gui_zonetitletext>(), 0);
}

TEST_F(presentation, the_zone_title_gives_way_to_what_fills_the_screen_and_runs_out_meanwhile) {
    for (bool common_record::*covering :
         {&common_record::scoring_active, &common_record::dialog_active, &common_record::cutscene_active}) {
        show_zone_title(world());
        frames(60);
        EXPECT_EQ(texts(), "THE BETWEEN DREAM");
        common().*covering = true;
        frames(1);
        EXPECT_EQ(texts(), "");
        // The clock runs on while the title is hidden, so covering it doesn't lengthen its life.
        EXPECT_EQ(frames_until([&] { return world().count<ui_gui_zonetitletext>() == 0; }), 141);
        common().*covering = false;
    }
}

} // namespace
} // namespace nilo
