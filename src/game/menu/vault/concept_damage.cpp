#include "game/menu/vault/concept_damage.h"

#include "game/attacks/damage.h"
#include "game/core/records.h"
#include "game/progression/equipment.h"
#include "runtime/numbers.h"

#include <cmath>

namespace nilo {

std::string concept_damage_text(const records& all, concept_kind family) {
    constexpr double chaos_turn = 60;

    damage_rule rule = basic_damage(family);
    if (family == concept_kind::chaos && rt::mod(all.common.paused_frame, 2 * chaos_turn) >= chaos_turn)
        rule.grows_with = attribute::intelligence;

    const int points = all.total(rule.grows_with) -
                       concept_contribution(all, all.concepts.active_index, rule.grows_with) +
                       concept_contribution(all, family, rule.grows_with);
    const damage_range range = range_with(rule, points, all.concepts.level[family]);
    return rt::to_text(std::ceil(range.minimum)) + " - " + rt::to_text(std::ceil(range.maximum));
}

} // namespace nilo
