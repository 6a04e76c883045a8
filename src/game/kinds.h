#pragma once

namespace rt {
class registry;
}

// Each folder names its kinds to the registry in one function, in its own kinds.cpp.
namespace nilo {

void register_kinds(rt::registry& kinds);
void register_attack_kinds(rt::registry& kinds);
void register_bonus_kinds(rt::registry& kinds);
void register_enemy_kinds(rt::registry& kinds);
void register_frontend_kinds(rt::registry& kinds);
void register_hub_kinds(rt::registry& kinds);
void register_mount_kinds(rt::registry& kinds);
void register_npc_kinds(rt::registry& kinds);
void register_player_kinds(rt::registry& kinds);
void register_progression_kinds(rt::registry& kinds);
void register_reward_kinds(rt::registry& kinds);
void register_world_kinds(rt::registry& kinds);
void register_scenery_kinds(rt::registry& kinds);
void register_shell_kinds(rt::registry& kinds);
void register_presentation_kinds(rt::registry& kinds);
void register_thought_kinds(rt::registry& kinds);

} // namespace nilo
