/*
 * Turns the saved records into what the level-select panel shows for one dream or bonus game:
 * title, track, best result and prizes. Both entry functions read the records and the tables and
 * return a fresh `dream_entry`, keeping nothing between calls. A field they leave alone keeps its
 * default from the header, so an unbeaten dream shows the blank record.
 */
#include "game/hub/dream_entries.h"

#include "game/core/bonus_rounds.h"
#include "game/core/records.h"
#include "game/world/dreams.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

namespace nilo {
namespace {

constexpr by_enum<apparel_slot, prize_icon> apparel_icons{
    {prize_icon::pajamas, prize_icon::boots, prize_icon::nightcap, prize_icon::amulet}};

// A figure that is not a count is taken as tenths, so 123 reads "12.3". The words are a format
// string known only at run time, so a mistake in them shows up only when they are used.
std::string record_of(const progress_record& progress, bonus_game game) {
    constexpr int tenths = 10;
    const auto [figure, words] = best_of(progress, game);
    const int score = rt::to_int(figure);
    return fmt::format(fmt::runtime(words), bonus_rounds[game].figure == round_figure::count
                                                ? std::to_string(score)
                                                : fmt::format("{}.{}", score / tenths, score % tenths));
}

} // namespace

dream_entry story_entry(const records& all, int dream_target) {
    const dream_row& row = dreams.at(static_cast<std::size_t>(dream_target));
    dream_entry entry{.title = row.title,
                      .track = row.card_track.value_or(row.track),
                      .beaten = all.progress.beat_stage[row.zone] > 0};
    if (entry.beaten) {
        constexpr int minute = 60;
        const int seconds = rt::to_int(all.progress.record_time[row.zone]);
        // 125 seconds read 2'05.
        entry.record_text = fmt::format("Best: {}'{:02}", seconds / minute, seconds % minute);
    }
    if (all.stats.health[row.zone]) entry.anim_upgrade = prize_icon::health;
    // A dream without an upgrade gets `no_apparel`; an upgrade not yet owned leaves the field
    // unset, which the panel draws as a question mark.
    if (!row.upgrade)
        entry.anim_equipment = prize_icon::no_apparel;
    else if (all.stats.upgrade[row.upgrade->slot])
        entry.anim_equipment = apparel_icons[row.upgrade->slot];
    return entry;
}

dream_entry bonus_entry(const records& all, std::optional<bonus_game> game) {
    if (!game) return {.title = {"Unlock By", "Sleeping", "In A Dream"}, .track = snd::bm_gui_results};

    const round_row& row = bonus_rounds[*game];
    dream_entry entry{.title = row.title,
                      .track = row.card_track.value_or(row.track),
                      .beaten = all.progress.beat_game[*game] > 0,
                      .record_text = "Best: " + record_of(all.progress, *game)};
    if (all.stats.mana[*game]) entry.anim_upgrade = prize_icon::mana;
    return entry;
}

} // namespace nilo
