/*
 * Enters the rival, the two race lines and one kind per row of the gate table in the registry.
 */
#include "game/bonus/race/race_lines.h"
#include "game/bonus/race/racing_gates.h"
#include "game/bonus/race/ticktock.h"
#include "game/core/bonus_rounds.h"
#include "runtime/world/registry.h"

namespace nilo {

void register_race_kinds(rt::registry& kinds) {
    kinds.add<ao_rac_ticktock, ao_rac_race_start, ao_rac_race_finish>();
    kinds.add_rows<racing_gate>(racing_gate_rows);
}

} // namespace nilo
