#pragma once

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

constexpr bool finds_weakness(element affinity, element weakness) {
    return affinity == weakness || affinity == element::all;
}

} // namespace nilo
