/*
 * Holds the edits that keep an item list within its capacity, and the count of an item's
 * modifiers.
 */
#include "game/core/items_record.h"

#include <algorithm>

namespace nilo {

int item_record::modifier_count() const {
    // The last place is left out of the search, so a miss returns 8, never 9.
    const auto last = item_modtype.end() - 1;
    return static_cast<int>(std::find(item_modtype.begin(), last, no_modifier) - item_modtype.begin());
}

bool item_list::add(const item_record& item) {
    if (full()) return false;
    items_.push_back(item);
    return true;
}

void item_list::remove(int entry) {
    if (holds(entry)) items_.erase(items_.begin() + entry);
}

void item_list::replace_equipped(const item_record& item) {
    if (empty())
        items_.push_back(item);
    else
        items_.front() = item;
}

} // namespace nilo
