/*
 * Checks which keys and pad buttons can be bound and how they are labelled, how a new binding is
 * accepted or refused, and how the touch pad and the choice of a gamepad adapt to the hardware.
 * The first two tests need no game and work on plain functions and a controls record; the others
 * run on the bare game of the input fixture.
 */
#include "game/input/bindings.h"
#include "game/input/input_fixture.h"
#include "game/input/key_glyph.h"
#include "game/input/key_labels.h"
#include "game/input/touch_pad.h"

#include <set>

namespace nilo {
namespace {

TEST(key_labels, sixty_one_keys_can_be_bound_and_only_the_left_arrow_has_a_twin) {
    std::multiset<std::string> labels;
    // Runs one code past either end, so codes outside the range must be refused as well.
    for (int code = -1; code <= rt::key::count; ++code)
        if (check_keybind(code)) labels.insert(check_keyboard(code));
    EXPECT_EQ(labels.size(), 61U);
    // The keypad's multiply key and the left arrow share the label "*", so the 61 keys have 60
    // different labels.
    for (const std::string& label : labels) EXPECT_EQ(labels.count(label), label == "*" ? 2U : 1U) << label;

    const std::pair<int, std::string_view> shown[] = {
        {'A', "A"},
        {'Z', "Z"},
        {'@', "error"},
        {rt::key::multiply, "*"},
        {rt::key::left, "*"},
        {rt::key::up, "\""},
        {rt::key::decimal, "NUM_."},
        {rt::key::backspace, "BKSPC"},
    };
    for (const auto& [code, label] : shown) EXPECT_EQ(check_keyboard(code), label) << code;
    EXPECT_FALSE(glyph_of_key(rt::key::multiply).is_large_cap());
    EXPECT_TRUE(glyph_of_key(rt::key::keypad_0).is_large_cap());
    EXPECT_EQ(check_padanim(rt::pad::left_trigger), 11);
    EXPECT_EQ(check_padanim(rt::pad::horizontal_axis), 16);
}

TEST(bindings, a_code_serves_one_action_and_the_stick_follows_the_d_pad) {
    controls_record controls;
    // The action's own key may be bound again. None of these four attempts changes the record, as
    // the comparison after them shows.
    EXPECT_EQ(bind_key(controls, action::moveleft, 'A'), binding_result::bound);
    EXPECT_EQ(bind_key(controls, action::moveleft, 'D'), binding_result::in_use);
    EXPECT_EQ(bind_key(controls, action::moveleft, rt::key::shift), binding_result::unbindable);
    EXPECT_EQ(bind_pad_button(controls, action::moveleft, rt::pad::up), binding_result::in_use);
    EXPECT_EQ(controls, controls_record());

    // Moving this action away frees the pad's up button for the next line; before that it was in
    // use.
    bind_pad_button(controls, action::interacttalk, rt::pad::left_shoulder);
    bind_pad_button(controls, action::moveleft, rt::pad::up);
    EXPECT_EQ(controls.con_gp_leftaxis[stick_direction::up], button::left);
    EXPECT_EQ(controls.con_gp_leftaxis[stick_direction::left], std::nullopt);
}

using controls_test = testing::input_fixture;

TEST_F(controls_test, the_touch_pad_fits_the_display) {
    EXPECT_NEAR(fitted_pad_scale(common_record({1280, 1024})), 3.0, 1e-9);
    EXPECT_NEAR(fitted_pad_scale(common_record({1080, 2400})), 2.5, 1e-9);

    const rt::rect start = touch_zone(data(), button::start);
    EXPECT_NEAR(start.left, 1300, 1e-9);
    EXPECT_NEAR(start.bottom, 297.5, 1e-9);
    EXPECT_FALSE(start.surrounds({1880, 100}));
    EXPECT_NEAR(touch_zone(data(), button::up).top, 315, 1e-9);
}

TEST_F(controls_test, an_unplugged_pad_gives_way_to_the_first_that_is_left) {
    devices.pads[3].connected = devices.pads[5].connected = true;
    // The order matters: slot 0 is kept while it is connected, and once it is gone slot 3 wins
    // over slot 5.
    for (const auto& [connected, slot] : {std::pair(true, 0), std::pair(false, 3)}) {
        pad.connected = connected;
        frames();
        choose_connected_pad(game());
        EXPECT_EQ(data().controls.con_gamepaddevice, slot);
    }
}

} // namespace
} // namespace nilo
