#include "platform/window/frame_pacer.h"

namespace platform {

int frame_pacer::take_steps(clock::time_point now) {
    if (now < due_) return 0;
    const clock::duration late = now - due_;
    if (late >= step * most_steps) {
        due_ = now + step;
        return 1;
    }
    // Half a step of slack: a display near 60 Hz jitters about the schedule, and would otherwise get
    // two steps in one picture and none in the next.
    const int steps = late < step * 3 / 2 ? 1 : 1 + static_cast<int>(late / step);
    due_ += step * steps;
    return steps;
}

} // namespace platform
