/*
 * Passes the registry on to the flying fish's own registering function.
 */
#include "game/enemies/wat/wat_enemies.h"
#include "game/world/dreams.h"

namespace nilo::wat {

void register_kinds(rt::registry& kinds) {
    register_flying_fish(kinds);
}

} // namespace nilo::wat
