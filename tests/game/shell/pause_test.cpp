/*
 * Drives the pause menu with simulated buttons and checks what a pause preserves and where its
 * exits lead. Pausing moves play into a separate menu room where the dreamer cannot be found, and
 * resuming must bring back the same instance, place and clock. In the quit menu, right then a
 * wakes the dreamer and left then a reboots the slot; both run through the shell's transition,
 * whose length is counted in frames.
 */
#include "game/input/play_input.h"
#include "game/menu/pause_menu.h"
#include "support/playing.h"

namespace nilo {
namespace {

class pausing : public playing {
public:
    pausing() { enter_empty_room(); }

    // Needs the flag and the menu room together, so a false result does not say which one is
    // missing; the first test therefore checks the flag by itself after resuming.
    bool paused() { return common().game_paused && in(rm::gui_m_00_00); }
};

TEST_F(pausing, freezes_the_room_with_the_dreamer_in_mid_air) {
    const rt::instance_id dreamer = player().id();
    hold(button::a);
    frames(8);
    const rt::vec2 place = player().position();
    const double seconds = common().dream_seconds;

    press(button::start);
    frames(5);
    tap(button::start); // Too soon.
    EXPECT_TRUE(paused());
    EXPECT_EQ(player_of(world()), nullptr);

    press(button::start);
    ASSERT_TRUE(in(empty_room));
    EXPECT_FALSE(common().game_paused);
    EXPECT_EQ(player().id(), dreamer);
    EXPECT_EQ(player().position(), place);
    EXPECT_EQ(common().dream_seconds, seconds);
}

TEST_F(pausing, the_quit_menu_closes_to_the_page_by_start_or_back_and_to_play_by_select) {
    // The first select opens the quit menu from play, the next three from the page that the
    // previous closer left up. Without a move to the left or right first, a merely closes the
    // menu.
    for (const button closer : {button::start, button::b, button::a, button::select}) {
        tap(button::select);
        EXPECT_TRUE(paused() && shell().menu().quitting());
        tap(closer);
        EXPECT_FALSE(shell().menu().quitting());
        EXPECT_EQ(paused(), closer != button::select);
    }
}

TEST_F(pausing, waking_up_works_while_the_start_handler_is_still_busy) {
    press(button::start);
    press(button::select);
    press(button::right);
    press(button::a);
    EXPECT_EQ(frames_until([&] { return in(empty_room); }), 1);
    EXPECT_EQ(frames_until([&] { return in(rm::bed_a_00_00); }), 88);
}

TEST_F(pausing, waking_up_inside_a_dream_within_a_dream_goes_back_to_its_bed) {
    constexpr rt::vec2 bed{1000, 600};
    constexpr rt::room_id bed_room = rm::air_c_02_00;
    shell().dwad = {.dwad_game = bonus_game::rac, .dwad_pc_position = bed, .dwad_pc_room = bed_room};
    common().dwad_active = true;
    tap(button::select);
    tap(button::right);
    press(button::a);
    EXPECT_EQ(shell().last_teleport(), teleport_target::dream_within_a_dream);
    frames_until([&] { return in(bed_room); });
    EXPECT_FALSE(common().dwad_active);
    EXPECT_EQ(player().position(), bed);
}

TEST_F(pausing, never_locks_up_with_a_transition) {
    // Start falls due just as a transition is requested, and the transition has to win.
    shell().timers.arm(play_timer::start, 1);
    shell().request_teleport(teleport_target::game_over);
    frames();
    EXPECT_FALSE(paused());
    finish_transition();

    tap(button::select);
    shell().request_teleport(teleport_target::game_over);
    finish_transition();
    EXPECT_FALSE(paused() || shell().menu().quitting());
}

TEST_F(pausing, a_held_attack_turns_start_into_a_switch_but_not_the_loss_of_focus) {
    data().items.equipment[item_kind::wind].add({});
    // The attack stays held to the end of the test, so the pause further down comes from the lost
    // focus despite it.
    hold(button::x);
    frames(2);
    tap(button::start);
    EXPECT_FALSE(paused());
    EXPECT_EQ(data().concepts.active_index, concept_kind::wind);

    devices.focused = false;
    frames(2);
    EXPECT_TRUE(paused());
    EXPECT_EQ(data().concepts.active_index, concept_kind::wind);
}

TEST_F(pausing, a_reboot_wakes_and_saves_before_it_ends_the_slot) {
    // One life going in and three after the reload show that waking refilled the lives before the
    // slot was written.
    stats().player_lives = 1;
    common().dwad_active = true; // A reboot wakes the dreamer fully, even from a dream within a dream.
    tap(button::select);
    tap(button::left);
    press(button::a);
    EXPECT_EQ(frames_until([&] { return in(rm::bed_a_00_00); }), 88);
    EXPECT_EQ(frames_until([&] { return in(rm::gui_s_00_00); }), 2);
    EXPECT_EQ(find_shell(world()), nullptr);
    EXPECT_EQ(player_of(world()), nullptr);
    EXPECT_EQ(world().count(kind_named("ui_gui_musicbox")), 1);

    frames(10);
    game().load_slot();
    EXPECT_EQ(stats().player_lives, 3);
    EXPECT_GT(stats().player_playtime, stats_record::never_played);
}

} // namespace
} // namespace nilo
