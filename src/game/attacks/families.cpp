/*
 * Holds the one table through which other code reaches a concept's words, registration, shots and
 * arm pose. Callers either walk all the rows or look one up by its concept, and the lookup has to
 * be checked for null. The small functions before the table adapt what a family offers to the
 * single function pointers that a row can hold.
 */
#include "game/attacks/families.h"

#include "game/attacks/cat_shots.h"
#include "game/attacks/light_shots.h"
#include "game/attacks/sword_shots.h"
#include "game/attacks/sword_swings.h"
#include "game/attacks/wind_shots.h"
#include "game/player/player.h"

#include <algorithm>

namespace nilo {
namespace {

// A row has room for one registration function, so the swords' two are joined here.
void add_swords(rt::registry& kinds) {
    add_sword_attacks(kinds);
    add_multi_sword_style(kinds);
}

arm_pose emptiness_arm(const pc_all_nilo& /*player*/, bool charged) {
    return charged ? arm_pose::ready : arm_pose::punch;
}

// Only an uncharged press asks for the coming swing, since the pose depends on which stroke is
// next; a charged press throws.
arm_pose sword_arm(const pc_all_nilo& player, bool charged) {
    return charged ? arm_pose::hurl : coming_swing(player.world()).arm;
}

// Fields are given in order and the last may be left out: Cats, Light, Wind and Everything have no
// arm function, so it stays null and `arm_animation` shows the punch. The four lines of growth
// belong to levels 1 to 4 and are read at `level - 1`, so their order matters. An empty list of
// shots marks a family that has none in this form.
constexpr std::array families{
    concept_family{concept_kind::emptiness,
                   "Emptiness",
                   {"Straight Punch became One-Two Punch! ", "You've learned Battle Cry! ",
                    "Battle Cry became Spirit Shout! ", "You've learned Ki Mastery! "},
                   add_emptiness_attacks,
                   {},
                   emptiness_arm},
    concept_family{concept_kind::cats,
                   "Cats",
                   {"Cool Cat became Scratcher Cat! ", "You've learned Chonky Scratcher! ",
                    "Chonky Scratcher became Megachonky Scratcher! ", "You've learned Cat Companionship! "},
                   add_cat_attacks,
                   shots::cat_shots},
    concept_family{concept_kind::light,
                   "Light",
                   {"Photon Shot became Duality of Light! ", "You've learned Laser Ray! ",
                    "Laser Ray became Laser Beam! ", "You've learned Blessing of the Smiling Sun! "},
                   add_light_attacks,
                   shots::light_shots},
    concept_family{concept_kind::swords,
                   "Swords",
                   {"Slash & Stab became Air-Cutter Combo! ", "You've learned Sword Throw! ",
                    "Sword Throw became Hypersonic Sword! ", "You've learned Multi-Sword Style! "},
                   add_swords,
                   shots::sword_shots,
                   sword_arm},
    concept_family{concept_kind::wind,
                   "Wind",
                   {"Tiny Twister became Pocket Tornado! ", "You've learned Gale Gun! ",
                    "Gale Gun became Cyclone Cannon! ", "You've learned hovering Hurricane! "},
                   add_wind_attacks,
                   shots::wind_shots},
    concept_family{concept_kind::everything,
                   "Everything",
                   {"Omega Blaster became Omega Buster! ", "You've learned Omega Fusion! ",
                    "Omega Fusion became Omega Fusion Beam! ", "You've learned Omega Aura! "},
                   add_everything_attacks,
                   {}},
};

} // namespace

// The view stays valid for the whole run, as the table is static and constant.
std::span<const concept_family> concept_families() {
    return families;
}

// Searches by the concept stored in each row, so the order of the rows need not follow the enum.
// Chaos, for example, has a damage rule but no row, and gives null.
const concept_family* family_of(concept_kind family) {
    const auto* found = std::ranges::find(families, family, &concept_family::family);
    return found == families.end() ? nullptr : found;
}

} // namespace nilo
