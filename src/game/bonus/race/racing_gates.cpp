/*
 * Passes each crossing's shift on to the rival, if the world holds one.
 */
#include "game/bonus/race/racing_gates.h"

#include "game/bonus/race/ticktock.h"

namespace nilo {

void racing_gate::on_crossed(rt::vec2 shift) {
    if (ao_rac_ticktock* rival = world().first<ao_rac_ticktock>()) rival->follow_through_gate(shift);
}

} // namespace nilo
