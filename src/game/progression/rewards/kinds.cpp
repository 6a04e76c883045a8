/*
 * Registers the kinds that rewards are made of, from garments, spirits and posters to explosions
 * and the thought tablet, by calling their own registration functions where they have one.
 */
#include "game/kinds.h"

#include "game/presentation/explosions.h"
#include "game/progression/rewards/apparel_upgrades.h"
#include "game/progression/rewards/poster_tip.h"
#include "game/progression/rewards/thought_tablet.h"
#include "game/progression/rewards/upgrade_spirit.h"

namespace nilo {

void register_reward_kinds(rt::registry& kinds) {
    register_apparel_upgrades(kinds);
    register_upgrade_spirits(kinds);
    register_poster_tips(kinds);
    register_explosions(kinds);
    kinds.add<ao_all_thoughttablet>();
}

} // namespace nilo
