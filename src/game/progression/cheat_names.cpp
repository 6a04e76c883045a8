/*
 * Compares the dreamer's name with two fixed names and, on a match, edits the live records in
 * place. Both cheats then share one ending, which skips the prologue, saves the items, calls for
 * the equipment's modifiers and shows an announcement. The gifts have to be granted before that
 * ending, since it is the step that saves the items.
 */
#include "game/progression/cheat_names.h"

#include "game/core/bonus_rounds.h"
#include "game/core/starter_items.h"
#include "game/game.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/rewards.h"
#include "game/rules/thought_rules.h"
#include "ids/sounds.h"

namespace nilo {
namespace {

constexpr int chapters_after_prologue = 2;

// Sets the tier along with the item, because `equipment.tier` is a separate copy that other rules
// read: `roll_drop_kind` looks there to see whether an amulet is owned.
void equip(game& host, item_kind kind, const item_record& item) {
    host.data.items.equipment[kind].replace_equipped(item);
    host.data.equipment.tier[kind] = item.item_qualitytier;
}

void grant_concept(game& host, concept_kind family, attribute stat) {
    rt::random_source& random = host.world().random();
    const auto mod = static_cast<projectile_mod>(random.integer(0, count_of<projectile_mod> - 1));
    equip(host, item_kind_of(family), starter_concept(stat, mod, random));
}

void grant_full_bars(stats_record& stats) {
    stats.health.fill(true);
    stats.mana.fill(true);
    stats.player_basehp = 24;
    stats.player_basemp = 20;
    stats.player_basexp = 22;
    // These match `bar_maximum` without attribute points: 24 segments of 10 make 240 HP, and 20
    // make 200 MP. A later rebuild raises the maxima by what the attributes add.
    stats.player_currenthp = stats.player_maxhp = 240;
    stats.player_currentmp = stats.player_maxmp = 200;
}

void grant_everything(game& host) {
    records& all = host.data;
    grant_full_bars(all.stats);
    all.stats.player_stars = 9'999'999;
    all.stats.equipped.fill(apparel_look::plate);
    all.stats.upgrade.fill(true);

    all.concepts.level.fill(top_concept_level);
    // The active level is stored apart from the list of levels, so it has to be raised as well.
    all.concepts.active_level = top_concept_level;
    for (const bonus_game won : every<bonus_game>)
        if (is_playable(won)) all.progress.beat_game[won] = 1;

    all.stats.player_maxspell = count_of<thought> - 1;
    for (const thought each : every<thought>)
        if (is_buff(each)) all.thoughts.buff[each] = buff_unconscious_on;

    equip(host, item_kind::neck, starter_apparel(host.world().random()));
    for (const concept_kind ranged : {concept_kind::cats, concept_kind::light, concept_kind::wind})
        grant_concept(host, ranged, attribute::intelligence);
    grant_concept(host, concept_kind::swords, attribute::strength);
}

void grant_nightmare(game& host) {
    host.data.gameplay.game_victoryachieved = true;
    // Called here because the shared ending makes no such call itself.
    host.saves.save_settings();
    host.data.stats.player_stars = 666;
    host.data.stats.difficulty_nightmare = true;
    grant_concept(host, concept_kind::swords, attribute::strength);
}

void skip_prologue(game& host) {
    progress_record& progress = host.data.progress;
    progress.story_unlocked = chapters_after_prologue;
    // One past the unlocked chapter, so 2 is unlocked and 3 is current. The dialog record below
    // takes over the same two numbers.
    progress.story_current = chapters_after_prologue + 1;

    // Load, change, save: statements set before the load could be overwritten by it.
    host.saves.load_dialog(speaker::all_conscience);
    host.data.npc.current_statement = progress.story_current;
    host.data.npc.unlocked_statement = progress.story_unlocked;
    host.saves.save_dialog(speaker::all_conscience);
}

void conclude(game& host, rankup_lines announcement) {
    skip_prologue(host);
    host.saves.save_items();
    mods_equipment(host);
    show_rankup(host.world(), std::move(announcement), snd::se_all_rankup).wait_for_next_room();
}

} // namespace

// The match is exact, including upper and lower case. With another name the records stay as they
// are.
void honour_cheat_name(game& host) {
    const std::string& name = host.data.stats.player_name;
    if (name == "Quorbel") {
        grant_everything(host);
        conclude(host, {"Cheat Code `Quorbel' Activated! Tutorial skipped, all upgrades",
                        "found, all currently developed concepts acquired at Law tier, all",
                        "thoughts acquired, and star reserve rewarded."});
    } else if (name == "Tavenhol") {
        grant_nightmare(host);
        conclude(host, {"Cheat Code `Tavenhol' Activated! Tutorial skipped, Nightmare",
                        "Mode unlocked and activated! Good luck!"});
    }
}

} // namespace nilo
