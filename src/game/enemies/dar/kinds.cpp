/*
 * Gathers the dark dream's registrations, which are its spiders alone.
 */
#include "game/enemies/dar/dar_enemies.h"
#include "game/world/dreams.h"

namespace nilo::dar {

void register_kinds(rt::registry& kinds) {
    register_spiders(kinds);
}

} // namespace nilo::dar
