/*
 * Describes the zone's talking character as a row of data and registers it with the shared
 * `talker` class, so it needs no class of its own.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/npcs/talker.h"
#include "ids/art_attacks.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "runtime/world/registry.h"

namespace nilo::air {
namespace {

constexpr std::array talkers{talker_row{.kind = talker_kind("ao_air_sensei"),
                                        .sprite = spr::ao_air_sensei,
                                        .portrait = spr::dp_air_sensei,
                                        .voice = speaker::air_sensei,
                                        .reach = tall_reach,
                                        .depth = 200,
                                        .blinks = true,
                                        .sleeper = true,
                                        .aura = spr::pa_phy_emptiness_special}};

} // namespace

void register_talkers(rt::registry& kinds) {
    // The whole table is handed over, so a row added to `talkers` is registered with no change
    // here.
    kinds.add_rows<talker>(talkers);
}

} // namespace nilo::air
