/*
 * Passes the caller's registry through one registration function after another, from the boss to
 * the cat ornaments, so that classes such as the mouse can stay in the unnamed namespaces of their
 * own sources.
 */
#include "game/enemies/psy/boss/parts.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/world/dreams.h"

namespace nilo::psy {

void register_kinds(rt::registry& kinds) {
    register_boss_kinds(kinds);
    register_talkers(kinds);
    register_autopitchers(kinds);
    register_catillithids(kinds);
    register_elder_brains(kinds);
    register_eye_flies(kinds);
    register_hairballs(kinds);
    register_mice(kinds);
    register_slimes(kinds);
    register_striped_balls(kinds);
    register_teletentacles(kinds);
    register_tentacle_rifts(kinds);
    register_bells(kinds);
    register_dark_bell(kinds);
    register_cat_ornaments(kinds);
}

} // namespace nilo::psy
