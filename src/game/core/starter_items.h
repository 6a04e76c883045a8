#pragma once

#include "game/core/items_record.h"

namespace rt {
class random_source;
}

namespace nilo {

struct records;

/// The plainest piece of apparel, with a random attribute.
item_record starter_apparel(rt::random_source& random);

/// The plainest item of a concept, with random trajectories and spreads.
item_record starter_concept(attribute stat, projectile_mod mod, rt::random_source& random);

/// Play needs a body, feet, head and emptiness item, and an active concept that has an item. This gives a new
/// slot its first ones, and mends a slot whose items were lost. Either way the save's account of what is
/// owned is taken from the items. False if nothing was lacking.
bool give_starter_items(records& all, rt::random_source& random);

} // namespace nilo
