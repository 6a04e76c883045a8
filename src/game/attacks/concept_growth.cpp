#include "game/attacks/concept_growth.h"

#include "game/player/player.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/rankup_banner.h"
#include "ids/sounds.h"

#include <fmt/core.h>

namespace nilo {
namespace {

template <class T>
using by_new_level = std::array<T, top_concept_level>;

struct level_words {
    const char* rank;
    const char* usage;
    const char* afterword = "";
};
constexpr const char* charged_usage = "While charged, press the Concept Power key to use this attack!";
constexpr by_new_level<level_words> words_of_level{{
    {"Hypothesis", "Press or hold the Concept Power key to use this attack!"},
    {"Conclusion", charged_usage},
    {"Theory", charged_usage},
    {"Law", "While supercharged, press the Concept Power key for this buff! ",
     "Repeated castings before it decays increases it's effects!"},
}};

struct family_words {
    concept_kind family;
    const char* name;
    by_new_level<const char*> gained;
};
constexpr std::array<family_words, 4> words_of_family{{
    {concept_kind::emptiness,
     "Emptiness",
     {"Straight Punch became One-Two Punch! ", "You've learned Battle Cry! ",
      "Battle Cry became Spirit Shout! ", "You've learned Ki Mastery! "}},
    {concept_kind::swords,
     "Swords",
     {"Slash & Stab became Air-Cutter Combo! ", "You've learned Sword Throw! ",
      "Sword Throw became Hypersonic Sword! ", "You've learned Multi-Sword Style! "}},
    {concept_kind::wind,
     "Wind",
     {"Tiny Twister became Pocket Tornado! ", "You've learned Gale Gun! ", "Gale Gun became Cyclone Cannon! ",
      "You've learned hovering Hurricane! "}},
    {concept_kind::everything,
     "Everything",
     {"Omega Blaster became Omega Buster! ", "You've learned Omega Fusion! ",
      "Omega Fusion became Omega Fusion Beam! ", "You've learned Omega Aura! "}},
}};

void announce_level(game& played, const family_words& family, int level) {
    rt::world& world = played.world();
    if (level >= 1 && level <= top_concept_level) {
        const auto row = static_cast<std::size_t>(level - 1);
        const level_words& step = words_of_level[row];
        show_rankup(world,
                    {fmt::format("Concept refined! {} of {} achieved! ", step.rank, family.name),
                     family.gained[row], step.usage, step.afterword},
                    snd::se_all_rankup);
    } else {
        played.play_sound(snd::se_all_newitem);
    }
    if (const pc_all_nilo* player = player_of(world))
        announce_over(*player, fmt::format("{} Lvl {}!", family.name, level));
}

} // namespace

void credit_concept(game& played, concept_kind family) {
    concepts_record& concepts = played.data.concepts;
    int& level = concepts.level[family];
    if (++concepts.exp[family] < kills_to_leave(level)) return;

    concepts.exp[family] = 0;
    ++level;
    if (concepts.active_index == family) concepts.active_level = level;

    // The last concept stays a secret until it is found.
    if (family == concept_kind::everything && played.data.equipment.tier[item_kind::everything] <= 0) return;
    for (const family_words& each : words_of_family)
        if (each.family == family) announce_level(played, each, level);
}

} // namespace nilo
