/*
 * Gathers the registration of the air dream's enemies into one call, passing the registry to one
 * function for each group and adding the gong directly, so a new group also needs its call here.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/air/boss/parts.h"
#include "game/enemies/air/events/dark_gong.h"
#include "game/world/dreams.h"

namespace nilo::air {

void register_kinds(rt::registry& kinds) {
    register_boss_kinds(kinds);
    register_talkers(kinds);
    register_balloons(kinds);
    register_circus_tents(kinds);
    register_cloud_giants(kinds);
    register_clown_cars(kinds);
    register_evil_clouds(kinds);
    register_jacks_in_the_box(kinds);
    register_killer_clowns(kinds);
    register_launchers(kinds);
    register_passengers(kinds);
    register_rockets(kinds);
    register_thunderbirds(kinds);
    register_wind_elementals(kinds);
    kinds.add<ao_air_darkgong>();
}

} // namespace nilo::air
