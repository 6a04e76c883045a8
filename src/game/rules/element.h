#pragma once

#include "game/core/enums.h"
#include "game/core/vocabulary.h"

#include <algorithm>

namespace nilo {

/// What an attack is made of, and what an enemy is weak to. Most are named after their zone.
enum class element {
    phy, ///< Fists, feet and voice.
    tho, ///< Thoughts and echoes. No thought ever strengthens these.
    air,
    lig,
    nor,
    psy,
    spa,
    all ///< Finds every weakness; as a weakness, it is none.
};
template <>
inline constexpr auto names_of<element> = words("phy", "tho", "air", "lig", "nor", "psy", "spa", "all");

constexpr bool finds_weakness(element affinity, element weakness) {
    return affinity == weakness || affinity == element::all;
}

/// A concept's attacks are of the element named by the zone code of its slot, the code of its dream; where no
/// element bears that name, as for darkness or fire, they strike as fists do.
inline constexpr by_enum<concept_kind, element> concept_elements = [] {
    by_enum<concept_kind, element> found;
    for (const concept_kind family : every<concept_kind>) {
        const auto* named = std::ranges::find(names_of<element>, zone_code_of(family));
        found[family] = named == names_of<element>.end()
                            ? element::phy
                            : static_cast<element>(named - names_of<element>.begin());
    }
    return found;
}();

constexpr element element_of(concept_kind family) {
    return concept_elements[family];
}

} // namespace nilo
