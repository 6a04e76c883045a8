/*
 * Gathers the reward kinds into one registry: three groups through their own registering
 * functions, and the thought tablet directly by its class.
 */
#include "game/kinds.h"

#include "game/enemies/rewards/explosions.h"
#include "game/enemies/rewards/poster_tip.h"
#include "game/enemies/rewards/thought_tablet.h"
#include "game/enemies/rewards/upgrade_spirit.h"

namespace nilo {

void register_reward_kinds(rt::registry& kinds) {
    register_upgrade_spirits(kinds);
    register_poster_tips(kinds);
    register_explosions(kinds);
    kinds.add<ao_all_thoughttablet>();
}

} // namespace nilo
