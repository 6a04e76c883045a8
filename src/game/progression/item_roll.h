#pragma once

#include "game/core/items_record.h"

#include <string_view>

namespace rt {
class random_source;
}

// Where new items come from: which kind drops, and what it turns out to be.
namespace nilo {

struct fusion_picks;
struct records;

/// The kind of item that something of this zone drops. Emptiness stands in for what is still locked.
item_kind roll_drop_kind(const records& all, std::string_view zone_code, rt::random_source& random);

/// Every second thought tablet lets one more tier drop.
int roll_tier(int thought_tablets, rt::random_source& random);

/// An item as it is found in a dream. Its level follows the dreamer's and the difficulty.
item_record roll_item(item_kind kind, int tier, const records& all, rt::random_source& random);

/// The item that a fusion makes: it keeps what the picks share and rolls the rest.
item_record roll_fused_item(const fusion_picks& picks, const records& all, rt::random_source& random);

} // namespace nilo
