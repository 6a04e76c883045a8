#pragma once

#include "game/core/items_record.h"

#include <initializer_list>

namespace nilo::test {

struct modifier {
    int type;
    double potency;
};

/// An item of the lowest tier that holds these modifiers.
inline item_record item_with(std::initializer_list<modifier> modifiers, int level = 0) {
    item_record item;
    item.item_qualitylevel = level;
    item.item_qualitytier = 1 + (static_cast<int>(modifiers.size()) + 1) / 2;
    std::size_t place = 0;
    for (const auto [type, potency] : modifiers) {
        item.item_modtype[place] = type;
        item.item_modpotency[place++] = potency;
    }
    return item;
}

} // namespace nilo::test
