/*
 * Registers the kicks first, then each concept family's own kinds and shot table, then the steed
 * shots; a shot row yields a source kind and an echo kind, both built by the row's maker or as a
 * plain projectile.
 */
#include "game/kinds.h"

#include "game/attacks/families.h"
#include "game/attacks/projectile.h"
#include "game/attacks/steed_shots.h"

namespace nilo {
namespace {

std::unique_ptr<projectile> make(const concept_shot& row, shot_role part) {
    const projectile_maker hooked = part == shot_role::echo ? row.echo_make : row.make;
    return hooked ? hooked(row, part) : std::make_unique<projectile>(row, part);
}

void add_shots(rt::registry& kinds, std::span<const concept_shot* const> rows) {
    for (const concept_shot* row : rows) {
        // The factory keeps only the row's pointer, so the row must outlive it.
        kinds.add(row->kind, [row] { return make(*row, shot_role::source); });
        kinds.add(row->echo_kind, [row] { return make(*row, shot_role::echo); });
    }
}

} // namespace

void register_attack_kinds(rt::registry& kinds) {
    add_kicks(kinds);
    for (const concept_family& each : concept_families()) {
        each.add(kinds);
        add_shots(kinds, each.shots);
    }
    add_shots(kinds, shots::steed_shots);
}

} // namespace nilo
