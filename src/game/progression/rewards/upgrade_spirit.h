#pragma once

#include "game/core/vocabulary.h"

namespace rt {
class instance;
class registry;
class world;
} // namespace rt

// The four spirits that talk to the dreamer and then hand over a piece of dream apparel.
namespace nilo {

/// Calls the slot's spirit to the dreamer's side and opens its talk. The grant marks `pickup` as taken.
void summon_upgrade_spirit(const rt::instance& pickup, apparel_slot slot);
bool upgrade_spirit_exists(const rt::world& world, apparel_slot slot);

void register_upgrade_spirits(rt::registry& kinds);

} // namespace nilo
