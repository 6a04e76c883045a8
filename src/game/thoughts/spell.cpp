/*
 * Gives a spell its thought's damage and credits its kills to that thought.
 */
#include "game/thoughts/spell.h"

#include "game/player/player.h"
#include "game/thoughts/spell_figures.h"
#include "game/thoughts/thought_credit.h"

namespace nilo {

void spell::on_create() {
    ele_affinity = element::tho;
    set_damage(spell_damage(data(), source_));
}

void spell::on_kill_credit() {
    credit_thought(game(), source_);
}

// On null the spell is already destroyed, so callers should return at once.
pc_all_nilo* spell::caster() {
    pc_all_nilo* dreamer = player_of(world());
    if (!dreamer) destroy();
    return dreamer;
}

} // namespace nilo
