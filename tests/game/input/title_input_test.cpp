/*
 * Checks the input of the title screens, where keys are fixed and a hold acts once. The bare title
 * is both the actor whose timers fire and the set of screens that the input asks and calls, so a
 * test picks the screen, moves a device, and reads the acted timers, the grid cell or the new
 * screen from it.
 */
#include "game/input/title_input.h"

#include "game/input/input_fixture.h"

namespace nilo {
namespace {

using ::testing::ElementsAre;

class bare_title final : public actor, private title_screens {
public:
    title_input input{*this, *this};
    startup_screen shown = startup_screen::title;
    std::pair<int, int> cell;
    std::vector<int> acted;

private:
    void on_input() override { input.read(); }
    void on_timer(int fired) override {
        // Timers that the input does not act on are left out of the list.
        if (input.handlers.acts(fired)) acted.push_back(fired);
    }

    startup_screen screen() const override { return shown; }
    bool links_shown() const override { return true; }
    bool cursor_slot_used() const override { return true; }
    void scroll_credits(double /*pixels*/) override {}
    void open_delete_prompt() override { shown = startup_screen::delete_prompt; }
    void move_naming_cursor(int column, int row) override { cell = {column, row}; }
    void erase_letter() override {}
    void finish_name() override {}
};

class title_input_test : public testing::input_fixture {
protected:
    // The view is drawn at twice its size, 280 pixels in from the left: (560, 500) in the view is
    // (1400, 1000) in the window.
    static rt::vec2 in_window(rt::vec2 in_view) { return rt::vec2{280, 0} + in_view * 2; }

    bare_title& title = world().create<bare_title>({}, 0);
};

TEST_F(title_input_test, keys_are_fixed_and_a_hold_acts_once_and_shuts_out_later_buttons) {
    devices.keyboard.set('N', true);
    devices.keyboard.set(rt::key::up, true);
    frames(5);
    // Up has been held for five frames by now, so left is shut out for as long as up stays down.
    devices.keyboard.set(rt::key::left, true);
    frames(60);
    EXPECT_THAT(title.acted, ElementsAre(title_timer::up));
    EXPECT_FALSE(common().held(button::a));
}

TEST_F(title_input_test, the_delete_prompt_opens_on_the_sixty_fifth_frame_of_an_unbroken_hold) {
    title.shown = startup_screen::file_select;
    devices.keyboard.set(rt::key::right, true);
    frames(60);
    // A single frame without the key is enough to lose the 60 frames before it.
    devices.keyboard.set(rt::key::right, false);
    frames();
    devices.keyboard.set(rt::key::right, true);
    EXPECT_EQ(frames_until([&] { return title.shown == startup_screen::delete_prompt; }), 65);
}

TEST_F(title_input_test, links_and_the_naming_grid_are_hit_where_they_are_drawn) {
    click(in_window({560, 500}));
    frames(10);
    EXPECT_TRUE(title.input.mouse_privacy);
    EXPECT_EQ(host.cursor, rt::cursor_shape::hand);

    title.shown = startup_screen::naming;
    click(in_window({639, 435}));
    EXPECT_EQ(title.cell, std::pair(14, 5));
    EXPECT_THAT(title.acted, ElementsAre(title_timer::link, title_timer::grid_cell));
}

TEST_F(title_input_test, a_sliding_finger_presses_nothing) {
    use(control_method::touch);
    put_finger({100, 700});
    EXPECT_EQ(next(button::left), button_state::pressed);
    // Unlike in play, sliding onto another button gives a hold and no press.
    put_finger({500, 700});
    EXPECT_EQ(next(button::right), button_state::held);
}

} // namespace
} // namespace nilo
