#include "game/attacks/stacking_buff.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {

void stacking_buff::on_create() {
    attached = true;
    buff_duration_ = equipment().concept_supertime;
    restart_decay();
}

void stacking_buff::on_timer(int slot) {
    if (slot != recast_timer && slot != decay_timer) {
        escort::on_timer(slot);
        return;
    }
    const int change = slot == recast_timer ? 1 : -1;
    buff_stacks += change;
    if (!spent()) restart_decay();
    on_stacks_changed(change);
}

void stacking_buff::restart_decay() {
    timers.arm(decay_timer, std::max(1, rt::ceil_to_int(static_cast<double>(buff_duration_) / buff_stacks)));
}

} // namespace nilo
