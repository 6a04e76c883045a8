#pragma once

#include "game/input/title_window.h"
#include "support/bare_game.h"

#include <gmock/gmock.h>

namespace nilo::testing {

/// A bare game at 1920 x 1080 with a pad plugged in, the touch pad laid out and the pointer over the view.
class input_fixture : public ::testing::Test, public bare_game {
protected:
    input_fixture() {
        prepare_touch_pad(game());
        pad.connected = true;
        finger.position = {960, 540};
    }

    void use(control_method method) { data().controls.con_method = method; }

    void put_finger(rt::vec2 at) {
        finger.position = at;
        finger.button.set(true);
    }

    /// The button's state after one more frame.
    button_state next(button which) {
        frames();
        return common().anim_phone[which];
    }

    rt::pad_state& pad = devices.pads[0];
    rt::pointer_state& finger = devices.pointers[0];
};

} // namespace nilo::testing
