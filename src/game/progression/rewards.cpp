/*
 * Applies gains to the dreamer's records, announces them and saves the player. Levels and
 * exchanges both end in `hand_out_points`, which either spends the points automatically or tells
 * the player to do so.
 */
#include "game/progression/rewards.h"

#include "game/game.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/equipment.h"
#include "game/progression/levels.h"
#include "ids/sounds.h"

namespace nilo {
namespace {

void hand_out_points(game& played, const std::string& occasion) {
    records& all = played.data;
    // When points were spent, the values that depend on the attributes are worked out again. The
    // save comes last so that it holds the result.
    const bool distributed = auto_raise(all.stats, all.gameplay);
    if (distributed) {
        played.play_sound(snd::se_all_rankup);
        mods_awareness(all, played.world().room().id());
        mods_mastery(all);
    }
    show_rankup(played.world(), {occasion + (distributed ? " Your attribute points have been distributed."
                                                         : " Press pause to spend your attribute points.")});
    played.saves.save_player();
}

} // namespace

void mods_equipment(game& played) {
    rebuild_equipment(played.data, played.world().room().id());
    played.saves.save_player();
}

void grant_experience(game& played, double experience) {
    played.data.stats.player_totalxp += experience;
    if (level_is_due(played.data.stats)) grant_levelup(played);
}

void grant_levelup(game& played) {
    // Levels are gained before the text is built, so the banner names the new level.
    gain_levels(played.data.stats);
    hand_out_points(played, "Level " + std::to_string(played.data.stats.player_level) + "!");
}

void grant_exchange(game& played, int points) {
    played.data.stats.player_unspent += points;
    hand_out_points(played, "Exchange complete!");
}

} // namespace nilo
