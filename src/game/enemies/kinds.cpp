/*
 * Adds the two enemy families themselves, then has the kicking bags and the breakables add their
 * kinds to the same registry.
 */
#include "game/kinds.h"

#include "game/enemies/breakables.h"
#include "game/enemies/kicking_bag.h"
#include "game/families/enemy_families.h"
#include "runtime/world/registry.h"

namespace nilo {

void register_enemy_kinds(rt::registry& kinds) {
    kinds.add(large_enemies);
    kinds.add(keep_aerials_enemies);
    register_kicking_bags(kinds);
    register_breakables(kinds);
}

} // namespace nilo
