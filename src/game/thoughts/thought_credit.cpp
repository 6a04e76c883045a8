/*
 * Passes one credit to the level counter or to the buff's mastery counter, depending on the kind
 * of thought, and presents the result only when the rules report a threshold crossed.
 */
#include "game/thoughts/thought_credit.h"

#include "game/player/player.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/rankup_banner.h"
#include "game/rules/thought_rules.h"
#include "ids/sounds.h"

#include <fmt/core.h>

namespace nilo {
namespace {

void announce_level(game& host, thought which) {
    host.play_sound(snd::se_all_newitem);
    // The sound has played by now even if the world holds no player; only the floating text needs
    // one.
    if (const pc_all_nilo* player = player_of(host.world()))
        announce_over(*player,
                      fmt::format("{} Lvl {}!", row_of(which).name, host.data.thoughts.level[which]));
}

} // namespace

void credit_thought(game& host, thought which) {
    if (is_levelled(which)) {
        // The credit comes first, so the announcement reads the level just reached.
        if (credit_levelled_thought(host.data.thoughts, which)) announce_level(host, which);
    } else if (credit_buff(host.data, which) == buff_growth::became_unconscious) {
        show_rankup(host.world(), {"Unconscious Thought achieved! You can now toggle it freely."},
                    snd::se_all_rankup);
    }
}

} // namespace nilo
