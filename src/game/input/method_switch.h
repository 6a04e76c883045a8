#pragma once

#include "game/core/buttons.h"
#include "game/input/pointer_zone.h"

namespace rt {
class canvas;
}

namespace nilo {

struct common_record;

/// Changes the control method when Enter, the pad's A or the pointer is held for a second, and shows a box
/// with a bar meanwhile.
class method_switch {
public:
    bool pending() const { return frames_held_ != idle; }

    /// True in the frame in which the method changes.
    bool update(game& played, pointer_zone under_pointer);
    /// In the middle of the window, while a switch is pending.
    void draw(rt::canvas& target, const common_record& common) const;

private:
    static constexpr int idle = -1;

    int frames_held_ = idle; ///< Less one.
    control_method target_ = control_method::gamepad;
};

} // namespace nilo
