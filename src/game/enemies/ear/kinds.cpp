/*
 * Registers the people to talk to in this dream from a table of constant rows. The array takes its
 * size from its rows, so another talker of this sort needs only another row.
 */
#include "game/npcs/talker.h"
#include "game/world/dreams.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "runtime/world/registry.h"

namespace nilo::ear {
namespace {

constexpr std::array talkers{talker_row{.kind = talker_kind("ao_ear_rin"),
                                        .sprite = spr::ao_ear_rin,
                                        .portrait = spr::dp_ear_rin,
                                        .voice = speaker::ear_rin,
                                        .blinks = true}};

} // namespace

/// Nothing else lives in its one hall yet.
void register_kinds(rt::registry& kinds) {
    kinds.add_rows<talker>(talkers);
}

} // namespace nilo::ear
