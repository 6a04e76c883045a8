#include "game/kinds.h"

#include "game/enemies/air/air_enemies.h"
#include "game/enemies/air/events/dark_gong.h"

namespace nilo {

void register_air_enemy_kinds(rt::registry& kinds) {
    air::register_balloons(kinds);
    air::register_circus_tents(kinds);
    air::register_cloud_giants(kinds);
    air::register_clown_cars(kinds);
    air::register_evil_clouds(kinds);
    air::register_jacks_in_the_box(kinds);
    air::register_killer_clowns(kinds);
    air::register_launchers(kinds);
    air::register_passengers(kinds);
    air::register_rockets(kinds);
    air::register_thunderbirds(kinds);
    air::register_wind_elementals(kinds);
    kinds.add<air::ao_air_darkgong>();
}

} // namespace nilo
