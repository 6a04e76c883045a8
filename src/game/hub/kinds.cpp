/*
 * Registers the actors of the hub, so that the registry knows them by kind. `ao_bed_brom` is added
 * with its own factory because its kind is read from its row; the breakables are left to their own
 * function.
 */
#include "game/kinds.h"

#include "game/hub/breakables.h"
#include "game/hub/coma_bus.h"
#include "game/hub/level_adjuster.h"
#include "game/hub/painting.h"
#include "game/hub/punching_bag.h"
#include "game/hub/somnivex.h"
#include "game/hub/star_exchange.h"
#include "game/hub/television.h"
#include "game/hub/tip_board.h"

namespace nilo {

void register_hub_kinds(rt::registry& kinds) {
    kinds.add<ao_bed_somnivex, ao_bed_leveladjuster, ao_bed_starexchange>();
    kinds.add<ao_bed_entertainmentcenter, ao_bed_entertainmentdisplay, ao_bed_punchingbag_untracked,
              ao_bed_television, ao_bed_painting, ao_bed_comabus>();
    kinds.add(ao_bed_brom::row.kind, [] { return std::make_unique<ao_bed_brom>(); });
    register_hub_breakables(kinds);
}

} // namespace nilo
