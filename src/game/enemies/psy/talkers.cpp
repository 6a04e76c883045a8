/*
 * Registers the dream's talking creature from a table of rows; `talker` supplies the behaviour.
 */
#include "game/enemies/psy/psy_enemies.h"
#include "game/npcs/talker.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "runtime/world/registry.h"

namespace nilo::psy {
namespace {

// The array takes its length from its rows and is registered whole, so a further kind needs only
// another row here.
constexpr std::array talkers{talker_row{.kind = talker_kind("ao_psy_catastrophe"),
                                        .sprite = spr::ao_psy_catastrophe,
                                        .portrait = spr::dp_psy_catastrophe,
                                        .voice = speaker::psy_catastrophe,
                                        .reach = tall_reach,
                                        .depth = 1300,
                                        .sleeper = true}};

} // namespace

void register_talkers(rt::registry& kinds) {
    kinds.add_rows<talker>(talkers);
}

} // namespace nilo::psy
