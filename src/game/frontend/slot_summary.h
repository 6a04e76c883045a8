#pragma once

#include "game/core/player_records.h"
#include "game/core/settings_records.h"

#include <array>

namespace nilo {

/// What the menus know of a save slot without loading it. The initial values are an empty slot's.
struct slot_summary {
    stats_record stats;
    by_enum<item_kind, int> tier = equipment_record{}.tier;

    bool empty() const { return stats.slot_is_empty(); }
};

using slot_summaries = std::array<slot_summary, slot_count>;

} // namespace nilo
