#include "game/kinds.h"

#include "game/attacks/families.h"
#include "game/attacks/shots.h"

namespace nilo {

void register_attack_kinds(rt::registry& kinds) {
    add_emptiness_attacks(kinds);
    add_everything_attacks(kinds);
    add_kicks(kinds);
    add_multi_sword_style(kinds);
    add_sword_attacks(kinds);
    add_wind_attacks(kinds);
    for (const concept_shot* row : shots::all) {
        kinds.add(row->kind, [row] { return std::make_unique<projectile>(*row); });
        kinds.add(row->echo_kind,
                  [row] { return std::make_unique<projectile>(*row, projectile::role::echo); });
    }
}

} // namespace nilo
