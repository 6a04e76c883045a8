#include "game/hub/dream_entries.h"

#include "game/core/records.h"
#include "game/world/dreams.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

namespace nilo {
namespace {

using title_words = std::array<std::string_view, 3>;

constexpr by_enum<apparel_slot, prize_icon> apparel_icons{
    {prize_icon::pajamas, prize_icon::boots, prize_icon::nightcap, prize_icon::amulet}};

enum class figure { count, tenths };

struct bonus_row {
    title_words title;
    std::string_view record; ///< With a gap for the figure.
    figure form = figure::count;
    rt::sound_id track = snd::bm_gui_bonus;
};

constexpr by_enum<bonus_game, bonus_row> games{{{
    {{"Colosseum", "Of", "Nightmares"}, "Boss Wave {}", figure::count, snd::bm_con_level},
    {{"Race", "Against", "The Clock"}, "{} s", figure::tenths, snd::bm_rac_level},
    {{"Aldro", "Vremo", "Time"}, "{} Correct"},
    {{"Freshwater", "Fishing", "Reservoir"}, "{} Fish"},
    {{"Destroy", "The", "Targets"}, "{} Targets"},
    {{"Flurry's", "Maze O'", "Treasure"}, "{} Points"},
    {{"Smash", "Boom-Boom", "Bad"}, "{} Shinies"},
    {{"Balloon", "Breaker", "Bonanza"}, "{} Balloons"},
    {{"Raging", "Rocket", "Rider"}, "{} km", figure::tenths},
    {{"Jump", "Kick", "Climb"}, "{} m", figure::tenths},
    {{"Battle", "Of The", "Frogs"}, "Level {}"},
    {{"Trial", "Of", "Dreams"}, "Floor {}"},
}}};

double score_of(const progress_record& progress, bonus_game game) {
    if (is_scored(game)) return progress.record_score[game];
    return game == bonus_game::con ? progress.record_conboss : progress.record_ractime;
}

std::string record_of(const progress_record& progress, bonus_game game) {
    if (game == bonus_game::con && progress.record_conenemy > progress.record_conboss)
        return fmt::format("Enemy Wave {}", progress.record_conenemy);

    constexpr int tenths = 10;
    const int score = rt::to_int(score_of(progress, game));
    return fmt::format(fmt::runtime(games[game].record),
                       games[game].form == figure::count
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
        entry.record_text = fmt::format("Best: {}'{:02}", seconds / minute, seconds % minute);
    }
    if (all.stats.health[row.zone]) entry.anim_upgrade = prize_icon::health;
    if (!row.apparel)
        entry.anim_equipment = prize_icon::no_apparel;
    else if (all.stats.upgrade[*row.apparel])
        entry.anim_equipment = apparel_icons[*row.apparel];
    return entry;
}

dream_entry bonus_entry(const records& all, std::optional<bonus_game> game) {
    if (!game) return {.title = {"Unlock By", "Sleeping", "In A Dream"}, .track = snd::bm_gui_results};

    dream_entry entry{.title = games[*game].title,
                      .track = games[*game].track,
                      .beaten = all.progress.beat_game[*game] > 0,
                      .record_text = "Best: " + record_of(all.progress, *game)};
    if (all.stats.mana[*game]) entry.anim_upgrade = prize_icon::mana;
    return entry;
}

} // namespace nilo
