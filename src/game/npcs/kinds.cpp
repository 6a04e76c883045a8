#include "game/kinds.h"

#include "game/npcs/compendium.h"
#include "game/npcs/conscience.h"
#include "game/npcs/talker.h"
#include "ids/art_attacks.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"

namespace nilo {
namespace {

constexpr tile_box tall{-44, 31, -13, 12};

constexpr auto people_of_the_dreams = std::to_array<talker_row>({
    {.kind = talker_kind("ao_psy_catastrophe"),
     .sprite = spr::ao_psy_catastrophe,
     .portrait = spr::dp_psy_catastrophe,
     .voice = speaker::psy_catastrophe,
     .reach = tall,
     .depth = 1300,
     .sleeper = true},
    {.kind = talker_kind("ao_air_sensei"),
     .sprite = spr::ao_air_sensei,
     .portrait = spr::dp_air_sensei,
     .voice = speaker::air_sensei,
     .reach = tall,
     .depth = 200,
     .blinks = true,
     .sleeper = true,
     .aura = spr::pa_phy_emptiness_special},
    {.kind = talker_kind("ao_ear_rin"),
     .sprite = spr::ao_ear_rin,
     .portrait = spr::dp_ear_rin,
     .voice = speaker::ear_rin,
     .blinks = true},
    {.kind = talker_kind("ao_spa_brom"),
     .sprite = spr::ao_spa_brom,
     .portrait = spr::dp_all_brom,
     .voice = speaker::spa_brom,
     .blinks = true},
});

} // namespace

void register_npc_kinds(rt::registry& kinds) {
    kinds.add_rows<talker>(people_of_the_dreams);
    register_compendium(kinds);
    register_conscience(kinds);
}

} // namespace nilo
