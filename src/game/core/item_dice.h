#pragma once

#include "game/core/items_record.h"
#include "runtime/random.h"

// The rolls that starter items share with those that are found or fused.
namespace nilo {

template <class Enum>
Enum roll_any(rt::random_source& random) {
    return static_cast<Enum>(random.integer(0, count_of<Enum> - 1));
}

/// Gives a concept item's basic and charged shots a spread, and one of the first so many trajectories.
inline void roll_shots(item_record& item, int trajectories, rt::random_source& random) {
    constexpr int narrowest_spread = 5;
    constexpr int widest_spread = 60;

    item.item_basictraj = random.integer(0, trajectories - 1);
    item.item_basicspread = random.integer(narrowest_spread, widest_spread);
    item.item_chargedtraj = random.integer(0, trajectories - 1);
    item.item_chargedspread = random.integer(narrowest_spread, widest_spread);
}

} // namespace nilo
