#pragma once

#include "game/core/room_grid.h"
#include "game/core/speakers.h"
#include "game/core/vocabulary.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "runtime/geometry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace rt {
class registry;
}

// Every dream that the bedroom's machine can list, in its order: what the machine shows of it, where the
// world gate leads, what its rooms start with, and the parts that its own folder fills in (its kinds, its sky
// layers, what it sends into the colosseum). The room set-up, the scenery, the colosseum and the registry go
// through this list: a new dream is one more row, and its folder.
namespace nilo {

struct blockade_line;    // game/world/blockade.h
struct dream_arena;      // game/enemies/boss/dream_arena.h
struct parallax_scenery; // game/world/parallax_patterns.h

// What the dreams' own folders fill in for the list.
namespace psy {
void register_kinds(rt::registry& kinds);
extern const dream_arena arena;
extern const parallax_scenery scenery;
extern const blockade_line upgrade_bars;
} // namespace psy
namespace ear {
void register_kinds(rt::registry& kinds);
}
namespace spa {
void register_kinds(rt::registry& kinds);
}
namespace dar {
void register_kinds(rt::registry& kinds);
}
namespace wat {
void register_kinds(rt::registry& kinds);
}
namespace air {
void register_kinds(rt::registry& kinds);
extern const dream_arena arena;
extern const parallax_scenery scenery;
extern const blockade_line upgrade_bars;
} // namespace air

/// The upgrade that lies in a dream.
struct dream_upgrade {
    apparel_slot slot;
    speaker spirit; ///< Whose dialog the spirit that hands it over speaks.
    /// What bars the way on in the dream until it is granted, if anything.
    const blockade_line* bars = nullptr;
};

struct dream_row {
    story_zone zone;
    std::array<std::string_view, 3> title; ///< On the machine's card.
    std::string_view name;                 ///< Inside the dream, on its banner and the pause page.
    rt::sound_id track;
    std::optional<rt::room_id> first_room{}; ///< Unset where the world gate doesn't lead.
    rt::vec2 entry_feet = usual_entry_feet;  ///< Where a journey from the hub puts the dreamer, facing east.
    std::optional<dream_upgrade> upgrade{};
    std::optional<rt::sound_id> card_track{}; ///< What the machine plays, where it isn't the dream's own.
    const dream_arena* arena = nullptr;       ///< What it sends into the colosseum, if anything.
    /// Where play can resume in silence, at a checkpoint or at the dream's bed: its track starts again there.
    std::span<const rt::room_id> resuming_rooms{};
    /// Its enemies, its boss and whatever else its rooms hold.
    void (*register_kinds)(rt::registry& kinds) = nullptr;
    const parallax_scenery* scenery = nullptr; ///< The layers behind its play field, if any.
};

namespace resuming {
inline constexpr std::array psy{rm::psy_a_00_04, rm::psy_b_01_04, rm::psy_h_05_02, rm::psy_i_06_02,
                                rm::psy_j_06_01, rm::psy_k_06_00, rm::psy_l_07_00, rm::psy_n_08_01};
inline constexpr std::array air{rm::air_a_00_00, rm::air_b_01_00, rm::air_c_02_00,
                                rm::air_f_05_00, rm::air_h_07_00, rm::air_n_13_00};
inline constexpr std::array unk{rm::unk_a_00_00};
} // namespace resuming

// clang-format off
inline constexpr auto dreams = std::to_array<dream_row>({
    {.zone = story_zone::psy, .title = {"Kitty's", "Eldritch", "Catastrophe"}, .name = "Kitty's Eldritch Catastrophe",
     .track = snd::bm_psy_level, .first_room = rm::psy_a_00_04, .entry_feet = {428, 1343},
     .upgrade = dream_upgrade{apparel_slot::feet, speaker::psy_upgrade, &psy::upgrade_bars}, .arena = &psy::arena, .resuming_rooms = resuming::psy,
     .register_kinds = psy::register_kinds, .scenery = &psy::scenery},
    {.zone = story_zone::air, .title = {"Cloud", "Towers", "Carnival"}, .name = "Vudev Uzoded Avedodid",
     .track = snd::bm_air_level, .first_room = rm::air_a_00_00, .entry_feet = {624, 863},
     .upgrade = dream_upgrade{apparel_slot::neck, speaker::air_upgrade, &air::upgrade_bars}, .arena = &air::arena, .resuming_rooms = resuming::air,
     .register_kinds = air::register_kinds, .scenery = &air::scenery},
    {.zone = story_zone::spa, .title = {"Frog", "Empire", "Invasion"}, .name = "Frog Empire Invasion",
     .track = snd::bm_spa_level, .first_room = rm::spa_a_00_00, .upgrade = dream_upgrade{apparel_slot::head, speaker::spa_upgrade},
     .register_kinds = spa::register_kinds},
    {.zone = story_zone::nor, .title = {"Tourney", "Back", "Home"}, .name = "Tourney Back Home",
     .track = snd::bm_nor_level, .first_room = rm::nor_a_00_00, .upgrade = dream_upgrade{apparel_slot::body, speaker::nor_upgrade}},
    {.zone = story_zone::dar, .title = {"Madman's", "Dark", "Uprising"}, .name = "Madman's Dark Uprising",
     .track = snd::bm_dar_level, .first_room = rm::dar_a_00_00, .register_kinds = dar::register_kinds},
    {.zone = story_zone::ear, .title = {"Forbidden", "Forest", "Folly"}, .name = "Forbidden Forest Folly",
     .track = snd::bm_ear_level, .first_room = rm::ear_a_00_00, .register_kinds = ear::register_kinds},
    {.zone = story_zone::fir, .title = {"Hot", "Desert", "Journey"}, .name = "Hot Desert Journey",
     .track = snd::bm_fir_level, .first_room = rm::fir_a_00_00},
    {.zone = story_zone::ice, .title = {"Desolate", "Frozen", "Wasteland"}, .name = "Desolate Frozen Wasteland",
     .track = snd::bm_ice_level, .first_room = rm::ice_a_00_00},
    {.zone = story_zone::lig, .title = {"Solar", "Liberation", "Front"}, .name = "Solar Liberation Front",
     .track = snd::bm_lig_level, .first_room = rm::lig_a_00_00},
    {.zone = story_zone::wat, .title = {"Sudden", "Underwater", "Escapade"}, .name = "Sudden Underwater Escapade",
     .track = snd::bm_wat_level, .first_room = rm::wat_a_00_00, .register_kinds = wat::register_kinds},
    {.zone = story_zone::unk, .title = {"The", "Void", "Space"}, .name = "The Void Space", .track = snd::bm_unk_level,
     .resuming_rooms = resuming::unk},
    {.zone = story_zone::all, .title = {"The", "Nightmare", "Realm"}, .name = "The Nightmare Realm",
     .track = snd::bm_unk_level, .card_track = snd::bm_gui_ending},
});
// clang-format on

static_assert(std::ranges::all_of(dreams,
                                  [](const dream_row& dream) {
                                      return !dream.name.empty() &&
                                             std::ranges::none_of(dream.title, &std::string_view::empty);
                                  }),
              "every dream has a name, and three words of title for the machine's card");

/// The upgrade for `slot`, as the dream in which it lies has it, if any.
constexpr const dream_upgrade* upgrade_in_dreams(apparel_slot slot) {
    for (const dream_row& dream : dreams)
        if (dream.upgrade && dream.upgrade->slot == slot) return &*dream.upgrade;
    return nullptr;
}

static_assert(
    [] {
        for (int slot = 0; slot < count_of<apparel_slot>; ++slot)
            if (std::ranges::count_if(dreams, [&](const dream_row& dream) {
                    return dream.upgrade && dream.upgrade->slot == static_cast<apparel_slot>(slot);
                }) != 1)
                return false;
        return true;
    }(),
    "every upgrade lies in one dream, which says whose dialog its spirit speaks");

/// Where the world gate leads for the machine's choice. A choice that is no dream it reaches, past the end of
/// the list or below its start, leads to the last one that it does.
constexpr rt::room_id world_gate_room(int chosen) {
    const std::size_t last = chosen < 0 ? dreams.size() - 1 : static_cast<std::size_t>(chosen);
    rt::room_id found = *dreams.front().first_room;
    for (std::size_t at = 0; at < dreams.size() && at <= last; ++at)
        if (dreams[at].first_room) found = *dreams[at].first_room;
    return found;
}

} // namespace nilo
