/*
 * Drives the input of a running game through raw device states and checks which button states and
 * timers come out. The listener actor stands in for the game's shell: it hands its situation to
 * the input once a frame and writes down the timers that are acted on. The tests change devices or
 * that situation, run frames, and compare the list, the button states or the chosen control
 * method.
 */
#include "game/input/play_input.h"
#include "ids/sounds.h"

#include "game/input/input_fixture.h"

namespace nilo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum button_state;

class listener final : public actor {
public:
    interaction_hold interaction;
    play_situation situation{.dialog_settled = true, .dialog_shown = true, .player_steady = true};
    play_input input{*this, interaction};
    std::vector<int> acted;

private:
    void on_input() override { input.read(situation); }
    void on_timer(int fired) override {
        // These two are written down whenever they fire. The others must first pass the input's
        // own check, which is not asked for these two.
        const bool fires_once = fired == play_timer::key_capture || fired == play_timer::interact;
        if (fires_once || input.handlers.acts(fired)) acted.push_back(fired);
    }
};

class play_input_test : public testing::input_fixture {
protected:
    // The fixture's bases are built first, so the world exists by the time the listener is created
    // in it.
    listener& shell = world().create<listener>({}, 0);
};

TEST_F(play_input_test, stick_and_d_pad_make_one_press_between_them) {
    use(control_method::gamepad);
    // The stick counts from exactly half its way, so -0.49 is still at rest.
    pad.stick.x = -0.49;
    EXPECT_EQ(next(button::left), released);
    pad.stick.x = -0.5;
    EXPECT_EQ(next(button::left), pressed);
    // The d-pad joins while the stick holds left and then carries the hold alone, so no second
    // press arises. Unplugging the pad ends the hold although its button is still set.
    pad.set(rt::pad::left, true);
    EXPECT_EQ(next(button::left), held);
    pad.stick.x = 0;
    EXPECT_EQ(next(button::left), held);
    pad.connected = false;
    EXPECT_EQ(next(button::left), released);
}

TEST_F(play_input_test, a_sliding_finger_presses_all_but_start_and_select) {
    use(control_method::touch);
    put_finger({100, 700});
    EXPECT_EQ(next(button::left), pressed);
    put_finger({500, 700});
    EXPECT_EQ(next(button::right), pressed);
    // Sliding onto start gives a hold without a press, so a finger that passes over it does not
    // pause the game.
    put_finger({1500, 100});
    EXPECT_EQ(next(button::start), held);
    // This point lies in the zones of both Y and B.
    put_finger({1650, 560});
    frames();
    EXPECT_TRUE(common().pressed(button::y) && common().pressed(button::b));
    EXPECT_THAT(shell.acted, IsEmpty());
    EXPECT_THAT(take_sounds(), ::testing::Contains(snd::ts_all_keypress).Times(4));
}

TEST_F(play_input_test, a_held_direction_repeats_every_sixteen_frames_while_paused) {
    common().game_paused = true;
    hold(button::down);
    hold(button::a); // Lost: down takes the frame of its press.
    // The first action comes with the press and the next one 16 frames later, in the 17th frame.
    frames(16);
    EXPECT_THAT(shell.acted, ElementsAre(play_timer::down));
    frames();
    EXPECT_THAT(shell.acted, ElementsAre(play_timer::down, play_timer::down));
}

TEST_F(play_input_test, a_hidden_dialog_box_answers_only_to_start) {
    common().dialog_active = true;
    press(button::b);
    shell.situation.dialog_shown = false;
    press(button::a);
    press(button::start);
    EXPECT_THAT(shell.acted, ElementsAre(play_timer::select, play_timer::start));
}

TEST_F(play_input_test, interacting_takes_forty_frames_of_up_on_the_ground) {
    shell.situation.nearest_interaction = shell.interaction.interaction_id = rt::instance_id{7};
    hold(button::up);
    frames(30);
    // One unsteady frame throws away the 30 frames already held, so the full 40 are needed again
    // and not the 10 that were left.
    shell.situation.player_steady = false;
    frames();
    shell.situation.player_steady = true;
    EXPECT_EQ(frames_until([&] { return !shell.acted.empty(); }), 40);

    release(button::up);
    // Armed by hand with up already released, the timer still fires: reading the input does not
    // disarm it.
    shell.timers.arm(play_timer::interact, 1);
    frames();
    EXPECT_THAT(shell.acted, ElementsAre(play_timer::interact, play_timer::interact));
}

TEST_F(play_input_test, the_key_wait_captures_the_lowest_button_and_lets_no_press_through) {
    use(control_method::gamepad);
    common().game_paused = shell.input.menu_select = true;
    for (const int code : {3, rt::pad::start, rt::pad::b}) pad.set(code, true);
    EXPECT_EQ(next(button::b), suppressed);
    EXPECT_EQ(shell.input.temp_key, rt::pad::b);

    // The captured button is still down when the wait ends. It comes back as held and not as
    // pressed, so it sets off nothing in the menu.
    shell.input.menu_select = false;
    EXPECT_EQ(next(button::b), held);
    EXPECT_THAT(shell.acted, ElementsAre(play_timer::key_capture));
}

TEST_F(play_input_test, the_method_changes_on_the_sixty_second_frame_without_a_press) {
    // One frame short of the change. Letting go drops the pending switch, and the second hold has
    // to count all 62 frames from the start.
    pad.set(rt::pad::a, true);
    frames(61);
    pad.set(rt::pad::a, false);
    frames();
    EXPECT_FALSE(shell.input.switching.pending());

    pad.set(rt::pad::a, true);
    EXPECT_EQ(frames_until([&] { return data().controls.con_method == control_method::gamepad; }), 62);
    EXPECT_EQ(next(button::a), held);
    // Setting up the records anew must not undo the method that the player has changed to.
    game().init_records();
    EXPECT_EQ(data().controls.con_method, control_method::gamepad);
}

TEST_F(play_input_test, the_knob_takes_the_nearest_notch_and_starts_no_switch) {
    // The cases run in order with the finger down throughout. The last point is off the knob's
    // track and keeps the volume of 1 from the case before it.
    const std::pair<double, double> cases[] = {
        {1920 - 379, 0}, {1920 - 378, 0.05}, {1920 - 290, 0.3}, {1920 - 74, 1}, {1000, 1}};
    for (const auto& [x, volume] : cases) {
        put_finger({x, 30});
        frames();
        EXPECT_EQ(world().sound().master_gain, volume) << x;
        EXPECT_FALSE(shell.input.switching.pending());
    }
}

} // namespace
} // namespace nilo
