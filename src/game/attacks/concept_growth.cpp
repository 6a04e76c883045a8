/*
 * Books each kill as experience for one concept and, when the count is full, raises its level and
 * tells the player. `credit_concept` changes the stored experience and level first and the copy of
 * the active level next. Showing the news comes last, so the early return for a hidden concept
 * still keeps the level.
 */
#include "game/attacks/concept_growth.h"

#include "game/attacks/families.h"
#include "game/player/player.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/rankup_banner.h"
#include "ids/sounds.h"

#include <fmt/core.h>

namespace nilo {
namespace {

struct level_words {
    const char* rank;
    const char* usage;
    const char* afterword = "";
};
constexpr const char* charged_usage = "While charged, press the Concept Power key to use this attack!";
constexpr std::array<level_words, top_concept_level> words_of_level{{
    {"Hypothesis", "Press or hold the Concept Power key to use this attack!"},
    {"Conclusion", charged_usage},
    {"Theory", charged_usage},
    {"Law", "While supercharged, press the Concept Power key for this buff! ",
     "Repeated castings before it decays increases it's effects!"},
}};

// Levels 1 to 4 read row `level - 1` of the tables, so level 3 shows "Theory". Any other level has
// no row and gets only the plain sound. The floating text follows in both cases, if the player
// exists.
void announce_level(game& played, const concept_family& family, int level) {
    rt::world& world = played.world();
    if (level >= 1 && level <= top_concept_level) {
        const auto row = static_cast<std::size_t>(level - 1);
        const level_words& step = words_of_level[row];
        show_rankup(world,
                    {fmt::format("Concept refined! {} of {} achieved! ", step.rank, family.word),
                     family.gained[row], step.usage, step.afterword},
                    snd::se_all_rankup);
    } else {
        played.play_sound(snd::se_all_newitem);
    }
    if (const pc_all_nilo* player = player_of(world))
        announce_over(*player, fmt::format("{} Lvl {}!", family.word, level));
}

} // namespace

void credit_concept(game& played, concept_kind family) {
    concepts_record& concepts = played.data.concepts;
    int& level = concepts.level[family];
    // The kill is counted before the comparison. At level 0 the 50th kill gives 50 < 50, which is
    // false, and so brings level 1; the next level then takes 60.
    if (++concepts.exp[family] < kills_to_leave(level)) return;

    concepts.exp[family] = 0;
    ++level;
    // The records keep the active concept's level a second time, and that copy must follow or it
    // would stay one behind.
    if (concepts.active_index == family) concepts.active_level = level;

    // The last concept stays a secret until it is found.
    if (family == concept_kind::everything && played.data.equipment.tier[item_kind::everything] <= 0) return;
    // A concept without a family row levels up silently.
    if (const concept_family* words = family_of(family)) announce_level(played, *words, level);
}

} // namespace nilo
