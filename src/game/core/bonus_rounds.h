#pragma once

#include "game/core/room_grid.h"
#include "game/core/vocabulary.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "runtime/geometry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace rt {
class registry;
}

// Every game that a dream within a dream can be: where the bed leads, what its rooms are called and play,
// what the bedroom's machine shows of it and what its first win tells. A round that can be played has a room;
// the other games are names that saves and the machine already know. A new round is its row here, its folder
// under bonus/ and its map (docs/adding.md).
namespace nilo {

struct progress_record;

// What the rounds' own folders under bonus/ fill in for their rows.
void register_colosseum_kinds(rt::registry& kinds);
void register_race_kinds(rt::registry& kinds);
void register_quiz_kinds(rt::registry& kinds);

/// How a round keeps its best, and so which field of the progress record holds it.
enum class round_scoring {
    waves, ///< The highest boss wave, `record_conboss`, and apart from it the highest enemy wave.
    time,  ///< The fastest time in tenths of a second, `record_ractime`.
    score, ///< The highest score, in the game's own `record_score`.
};

/// How the machine writes the figure of a best.
enum class round_figure { count, tenths };

struct round_row {
    std::optional<rt::room_id> room{};      ///< Where the bed leads; unset while the game has no round.
    std::string_view name;                  ///< Inside the round, on its banner and the pause page.
    std::string_view name_further_on{};     ///< Of the rooms after the first, where it differs.
    rt::sound_id track;                     ///< What its rooms play.
    rt::vec2 entry_feet = usual_entry_feet; ///< Where the bed puts the dreamer.
    int facing = 1;
    std::array<std::string_view, 3> title{};  ///< On the machine's card.
    std::optional<rt::sound_id> card_track{}; ///< What the machine plays, where it isn't the round's own.
    round_scoring scoring = round_scoring::score;
    std::string_view record{};       ///< The best on the card, with a gap for the figure.
    std::string_view enemy_record{}; ///< For waves: the enemy waves, shown when they went further.
    round_figure figure = round_figure::count;
    /// Told on the first win, broken where it fits the box.
    std::array<std::string_view, 2> unlock{};
    /// What its rooms hold, where it has a round.
    void (*register_kinds)(rt::registry& kinds) = nullptr;
};

/// A game that saves and the machine know, but that has no round yet: its rooms are plain halls.
constexpr round_row game_to_come(std::string_view name, std::array<std::string_view, 3> title,
                                 std::string_view record, round_figure figure = round_figure::count) {
    return {.name = name,
            .track = snd::bm_unk_level,
            .title = title,
            .card_track = snd::bm_gui_bonus,
            .record = record,
            .figure = figure};
}

// clang-format off
inline constexpr by_enum<bonus_game, round_row> bonus_rounds{{{
    {.room = rm::con_a_00_00, .name = "Colosseum of Nightmares", .track = snd::bm_con_level,
     .entry_feet = {1186, 1151}, .facing = -1, .title = {"Colosseum", "Of", "Nightmares"},
     .scoring = round_scoring::waves, .record = "Boss Wave {}", .enemy_record = "Enemy Wave {}",
     .unlock = {"Colosseum of Nightmares Minigame Unlocked! You can now select",
                "it at the Somnivex machine to play it at any time."},
     .register_kinds = register_colosseum_kinds},
    {.room = rm::rac_a_00_00, .name = "Race Against The Clock", .name_further_on = "Race To The Finish",
     .track = snd::bm_rac_level, .entry_feet = {640, 543}, .title = {"Race", "Against", "The Clock"},
     .scoring = round_scoring::time, .record = "{} s", .figure = round_figure::tenths,
     .unlock = {"Race Against The Clock Minigame Unlocked! You can now select it",
                "at the Somnivex machine to play it at any time."},
     .register_kinds = register_race_kinds},
    {.room = rm::qvt_a_00_00, .name = "Aldro Vremo Time", .track = snd::bm_gui_bonus,
     .entry_feet = {752, 543}, .facing = -1, .title = {"Aldro", "Vremo", "Time"}, .record = "{} Correct",
     .unlock = {"Aldro Vremo Time Minigame Unlocked! You can now select it at",
                "the Somnivex machine to play it at any time."},
     .register_kinds = register_quiz_kinds},
    game_to_come("Freshwater Fishing Reservoir", {"Freshwater", "Fishing", "Reservoir"}, "{} Fish"),
    game_to_come("Destroy The Targets", {"Destroy", "The", "Targets"}, "{} Targets"),
    game_to_come("Flurry's Maze O' Treasure", {"Flurry's", "Maze O'", "Treasure"}, "{} Points"),
    game_to_come("Smash Boom-Boom Bad", {"Smash", "Boom-Boom", "Bad"}, "{} Shinies"),
    game_to_come("Balloon Breaker Bonanza", {"Balloon", "Breaker", "Bonanza"}, "{} Balloons"),
    game_to_come("Raging Rocket Rider", {"Raging", "Rocket", "Rider"}, "{} km", round_figure::tenths),
    game_to_come("Fields Of Plenty", {"Jump", "Kick", "Climb"}, "{} m", round_figure::tenths),
    game_to_come("Battle Of The Frogs", {"Battle", "Of The", "Frogs"}, "Level {}"),
    game_to_come("Trial Of Dreams", {"Trial", "Of", "Dreams"}, "Floor {}"),
}}};
// clang-format on

constexpr bool is_playable(bonus_game game) {
    return bonus_rounds[game].room.has_value();
}

/// A game that has no round yet, which only a save written by hand can choose, is played as the quiz show.
constexpr rt::room_id room_of(bonus_game game) {
    return bonus_rounds[game].room.value_or(*bonus_rounds[bonus_game::qvt].room);
}

/// A best as the record keeps it, with the machine's words for it.
struct round_best {
    double figure;
    std::string_view words;
};
round_best best_of(const progress_record& progress, bonus_game game);

namespace rounds_detail {
constexpr bool is_complete(bonus_game game) {
    const round_row& row = bonus_rounds[game];
    const auto has_gap = [](std::string_view words) { return words.find("{}") != std::string_view::npos; };
    const bool card = !row.name.empty() && !row.title[0].empty() && !row.title[1].empty() &&
                      !row.title[2].empty() && has_gap(row.record) && row.track;
    const bool keeps_its_own_field = (row.scoring == round_scoring::score) == is_scored(game) &&
                                     (row.scoring != round_scoring::waves || has_gap(row.enemy_record));
    // A round without its room would never be played, and one without its unlock text never be told. (Its
    // kinds are a function's address, which not every build can compare at compile time: a test checks them.)
    const bool round = row.room.has_value() == (!row.unlock[0].empty() && !row.unlock[1].empty());
    return card && keeps_its_own_field && round;
}
} // namespace rounds_detail

// A row that lacks a name, a title word, the words of its best, a track or (for a playable round) its unlock
// text, or that keeps its best where the saves don't, stops the build.
static_assert(std::ranges::all_of(every<bonus_game>, rounds_detail::is_complete));

} // namespace nilo
