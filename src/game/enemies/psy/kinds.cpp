#include "game/kinds.h"

#include "game/enemies/psy/psy_enemies.h"

namespace nilo {

void register_psy_enemy_kinds(rt::registry& /*kinds*/) {}

} // namespace nilo
