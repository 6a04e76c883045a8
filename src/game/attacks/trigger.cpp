/*
 * A basic press fires its row on creation, a charged one when its delay runs out; the same timer
 * then removes either.
 */
#include "game/attacks/trigger.h"

#include <algorithm>

namespace nilo {

bool trigger::refined() const {
    return is_refined(data().concepts.level[row_.family], charged());
}

void trigger::on_create() {
    total_proj_ = charged() ? equipment().concept_chargedproj : equipment().concept_basicproj;
    timers.arm(0, std::max(row_.delay, 1));
    if (!charged()) row_.fire(*this);
}

void trigger::on_timer(int /*slot*/) {
    if (charged()) row_.fire(*this);
    destroy();
}

} // namespace nilo
