/*
 * Sets a southward line of blockades in one room.
 */
#include "game/world/blockade.h"
#include "game/world/dreams.h"
#include "ids/rooms.h"

namespace nilo::air {

const blockade_line upgrade_bars{rm::air_i_08_00, &ao_all_blockade::left_kind, {2304, 64}, southward, 10};

} // namespace nilo::air
