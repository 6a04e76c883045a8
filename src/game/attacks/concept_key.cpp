/*
 * A press finds its attack by name: the active slot gives the stem and the charge gives the
 * suffix. A family takes part by registering kinds under such names, as "pa_phy_emptiness_basic"
 * does, and no class is named here except the shared base of the buffs.
 */
#include "game/attacks/concept_key.h"

#include "game/attacks/families.h"
#include "game/attacks/stacking_buff.h"
#include "game/player/player.h"

#include <string>

namespace nilo {

arm_pose arm_animation(const pc_all_nilo& player) {
    const bool charged = player.common().charge_counter >= charged_attack_at;
    const concept_family* family = family_of(player.data().concepts.active_index);
    // Both a concept without a row and a row without an arm function fall back to the punch.
    return family && family->arm ? family->arm(player, charged) : arm_pose::punch;
}

void use_concept(pc_all_nilo& player) {
    rt::world& world = player.world();
    const std::string family = "pa_" + std::string(concept_slots[player.data().concepts.active_slot]);
    const double charge = player.common().charge_counter;

    // The buff comes first, so that the attack of the same press already has its bonus.
    if (const rt::kind* buff = world.kinds().find(family + "_special"); buff && charge >= special_attack_at) {
        // A buff that still stands is recast, so a repeated press never puts a second one beside
        // it.
        if (world.count(*buff) == 0)
            world.create(*buff, player.position(), attack_depth);
        else
            for (stacking_buff& each : world.all<stacking_buff>(*buff)) each.recast();
    }
    world.create(family + (charge < charged_attack_at ? "_basic" : "_charge"), player.position(),
                 attack_depth);
}

} // namespace nilo
