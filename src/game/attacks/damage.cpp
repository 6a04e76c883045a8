/*
 * Turns a damage rule into the range that hits are drawn from, first by attribute and level alone,
 * then with the passing bonus added to both ends.
 */
#include "game/attacks/damage.h"

#include "game/core/records.h"

namespace nilo {

damage_range range_with(const damage_rule& rule, int points, int level) {
    constexpr double damage_per_point = 0.5;
    const double from_attribute = damage_per_point * points;
    // A rule of 7 to 11 with 10 points and level 2 gives 12 to 18.
    return {rule.least + from_attribute, rule.most + from_attribute + level};
}

damage_range range_of(const damage_rule& rule, const records& all, int level) {
    const damage_range plain = range_with(rule, all.total(rule.grows_with), level);
    return {all.common.damage_bonus + plain.minimum, all.common.damage_bonus + plain.maximum};
}

} // namespace nilo
