#include "game/progression/rotation.h"

#include "game/core/records.h"
#include "game/rules/thought_rules.h"

namespace nilo {
namespace {

/// Goes round once, ending on `start`. Only a damaged save has nothing to offer, and gets the first value.
template <class Enum, class Test>
Enum next_where(Enum start, rotation way, Test is_eligible) {
    constexpr int count = count_of<Enum>;
    for (int steps = 1; steps <= count; ++steps) {
        const auto candidate =
            static_cast<Enum>((index_of(start) + count + steps * static_cast<int>(way)) % count);
        if (is_eligible(candidate)) return candidate;
    }
    return Enum{};
}

} // namespace

concept_kind next_concept(const records& all, rotation way) {
    return next_where(all.concepts.active_index, way, [&](concept_kind family) {
        return !all.items.equipment[item_kind_of(family)].empty();
    });
}

thought next_thought(const records& all, rotation way) {
    return next_where(all.stats.player_currentspell, way, [&](thought each) {
        return is_learned(each, all.stats) && all.thoughts.cost[each] != unconscious_cost;
    });
}

} // namespace nilo
