#include "game/kinds.h"

#include "game/enemies/psy/psy_enemies.h"

namespace nilo {

void register_psy_enemy_kinds(rt::registry& kinds) {
    psy::register_autopitchers(kinds);
    psy::register_catillithids(kinds);
    psy::register_elder_brains(kinds);
    psy::register_eye_flies(kinds);
    psy::register_hairballs(kinds);
    psy::register_mice(kinds);
    psy::register_slimes(kinds);
    psy::register_striped_balls(kinds);
    psy::register_teletentacles(kinds);
    psy::register_tentacle_rifts(kinds);
    psy::register_bells(kinds);
    psy::register_dark_bell(kinds);
    psy::register_cat_ornaments(kinds);
    psy::register_dar_spiders(kinds);
    psy::register_wat_fish(kinds);
}

} // namespace nilo
