/*
 * Registers the spa's one talker as a row of data, so that the shared talker class serves it and
 * the spa needs no class of its own.
 */
#include "game/npcs/talker.h"
#include "game/world/dreams.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "runtime/world/registry.h"

namespace nilo::spa {
namespace {

// The array takes its size from its rows, so a further talker needs only another row.
constexpr std::array talkers{talker_row{.kind = talker_kind("ao_spa_brom"),
                                        .sprite = spr::ao_spa_brom,
                                        .portrait = spr::dp_all_brom,
                                        .voice = speaker::spa_brom,
                                        .blinks = true}};

} // namespace

/// Nothing else lives in its one hall yet.
void register_kinds(rt::registry& kinds) {
    kinds.add_rows<talker>(talkers);
}

} // namespace nilo::spa
