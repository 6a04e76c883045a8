/*
 * Turns the chosen input device into one state per button on each poll. A reading says whether the
 * button is held and whether that may count as a new press, and following() combines it with the
 * state before. Keyboard and pad may press at any time; touch can withhold it from a finger that
 * slid onto a button.
 */
#include "game/input/button_polling.h"

#include "game/game.h"
#include "game/input/touch_pad.h"
#include "ids/sounds.h"

namespace nilo {
namespace {

constexpr double stick_threshold = 0.5;

struct reading {
    bool held = false;
    bool may_press = true;
};

bool pushed(rt::vec2 stick, stick_direction toward) {
    // In the order of stick_direction, with signs turned so that a push that way is positive: a y
    // of -0.6 gives 0.6 for the first entry and -0.6 for the second.
    const by_enum<stick_direction, double> travel{{-stick.y, stick.y, -stick.x, stick.x}};
    return travel[toward] >= stick_threshold;
}

reading read_pad(const rt::pad_state& pad, const controls_record& controls, button which) {
    if (!pad.connected) return {};
    bool held = pad[controls.con_gp[action_of(which)]].down();
    for (const stick_direction toward : every<stick_direction>)
        held = held || (controls.con_gp_leftaxis[toward] == which && pushed(pad.stick, toward));
    return {held};
}

reading read_touch(const game& played, button which, sliding_presses sliding) {
    const bool opens_menu = which == button::start || which == button::select;
    const bool slides = sliding == sliding_presses::all_but_the_menus && !opens_menu;
    const rt::rect zone = touch_zone(played.data, which);
    // The first finger found down in the zone decides. Without sliding, one that was already down
    // elsewhere holds the button but does not press it.
    for (const rt::pointer_state& finger : played.world().input().pointers)
        if (finger.button.down() && zone.surrounds(finger.position))
            return {true, slides || finger.button.pressed()};
    return {};
}

reading read(const game& played, const controls_record& controls, button which, sliding_presses sliding) {
    const rt::input_snapshot& devices = played.world().input();
    switch (controls.con_method) {
    case control_method::keyboard: return {devices.keyboard[controls.con_kb[action_of(which)]].down()};
    case control_method::gamepad:
        return read_pad(devices.pad_in(controls.con_gamepaddevice), controls, which);
    case control_method::touch: break;
    }
    return read_touch(played, which, sliding);
}

button_state following(button_state before, reading now) {
    if (!now.held) return button_state::released;
    // A press needs a released state before it. A suppressed button that is still down therefore
    // becomes held, and must be let go before it can press again.
    return before == button_state::released && now.may_press ? button_state::pressed : button_state::held;
}

} // namespace

void poll_buttons(game& played, const controls_record& controls, sliding_presses sliding) {
    for (const button which : every<button>) {
        button_state& state = played.data.common.anim_phone[which];
        // The stored state is both the input and the result, so polling twice in a frame would
        // turn a press into a hold.
        state = following(state, read(played, controls, which, sliding));
        if (state == button_state::pressed && controls.con_method == control_method::touch)
            played.play_sound(snd::ts_all_keypress);
    }
}

void suppress_buttons(common_record& common) {
    common.anim_phone.fill(button_state::suppressed);
}

} // namespace nilo
