/*
 * Fills the game's registry with kinds: first the fixed groups, one call each, then whatever the
 * rows of the bonus round and dream tables bring.
 */
#include "game/kinds.h"

#include "game/core/bonus_rounds.h"
#include "game/world/dreams.h"

namespace nilo {

void register_kinds(rt::registry& kinds) {
    register_attack_kinds(kinds);
    register_bonus_kinds(kinds);
    register_enemy_kinds(kinds);
    register_frontend_kinds(kinds);
    register_hub_kinds(kinds);
    register_mount_kinds(kinds);
    register_npc_kinds(kinds);
    register_player_kinds(kinds);
    register_progression_kinds(kinds);
    register_reward_kinds(kinds);
    register_world_kinds(kinds);
    register_scenery_kinds(kinds);
    register_shell_kinds(kinds);
    register_presentation_kinds(kinds);
    register_thought_kinds(kinds);
    // A row whose `register_kinds` is null has none to add and is passed over; the dreams below go
    // by the same rule.
    for (const round_row& round : bonus_rounds)
        if (round.register_kinds) round.register_kinds(kinds);
    for (const dream_row& dream : dreams)
        if (dream.register_kinds) dream.register_kinds(kinds);
}

} // namespace nilo
