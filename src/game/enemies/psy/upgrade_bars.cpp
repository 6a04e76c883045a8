/*
 * Places one blockade line in a psy room, as constant data.
 */
#include "game/world/blockade.h"
#include "game/world/dreams.h"
#include "ids/rooms.h"

namespace nilo::psy {

const blockade_line upgrade_bars{rm::psy_i_06_02, &ao_all_blockade::down_kind, {608, 256}, eastward, 44};

} // namespace nilo::psy
