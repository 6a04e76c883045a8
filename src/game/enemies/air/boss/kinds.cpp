/*
 * Makes the air boss known to the registry. The arrival row ties the spawner to the head's class,
 * its name, its height and its opening backdrop and music; the head and the three families of
 * parts it creates are then registered beside it.
 */
#include "game/enemies/air/boss/head.h"
#include "game/enemies/air/boss/parts.h"
#include "game/enemies/boss/boss_arrival.h"
#include "ids/art_backdrops.h"

namespace nilo {
namespace {

constexpr std::array arrivals{boss_arrival_row{.kind = {"ao_air_boss_spawner"},
                                               .head = &air::ao_air_boss_head::class_kind,
                                               .name = "Zevu Vorar Orari",
                                               .head_y = 1182,
                                               .overture = {{spr::bg_air_sky, snd::bm_air_boss}}}};

} // namespace

namespace air {

void register_boss_kinds(rt::registry& kinds) {
    kinds.add_rows<boss_arrival>(arrivals);
    kinds.add<ao_air_boss_head>();
    register_boss_shoulders(kinds);
    register_boss_hands(kinds);
    register_boss_tornadoes(kinds);
}

} // namespace air
} // namespace nilo
