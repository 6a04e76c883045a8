#include "game/attacks/damage.h"

#include "game/core/records.h"

namespace nilo {

damage_range range_of(const damage_rule& rule, const records& all, int level) {
    constexpr double damage_per_point = 0.5;
    const double from_attribute = damage_per_point * all.total(rule.grows_with);
    return {all.common.damage_bonus + rule.least + from_attribute,
            all.common.damage_bonus + rule.most + from_attribute + level};
}

} // namespace nilo
