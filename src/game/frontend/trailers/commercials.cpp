#include "game/frontend/trailers/ui_all_commercial.h"

#include "ids/rooms.h"
#include "ids/sounds.h"

#include <array>

// The two trailers: the story, which takes the dreamer through a few of his dreams, and the features,
// which only speaks over whatever is being played.
namespace nilo {
namespace {

using enum apparel_look;

/// The table's order of the apparel slots.
template <class T>
constexpr by_enum<apparel_slot, T> per_slot(T neck, T body, T feet, T head) {
    by_enum<apparel_slot, T> values;
    values[apparel_slot::neck] = neck;
    values[apparel_slot::body] = body;
    values[apparel_slot::feet] = feet;
    values[apparel_slot::head] = head;
    return values;
}

constexpr auto dressed = per_slot<apparel_look>;
constexpr auto found = per_slot<bool>;

constexpr std::array<caption, 4> story_captions{{
    {"A lucid dreamer", "named Nilo..."},
    {"Trapped in the", "dreamworld..."},
    {"Fighting off fears,", "seeking reality..."},
    {"Will he awaken?", "Find out in..."},
}};

// In plate with every upgrade at home; half dressed in a race; the kitty in the air dream; and home again.
constexpr std::array<scene_setup, 4> story_scenes{{
    {.looks = dressed(plate, plate, plate, plate),
     .upgrades = found(true, true, true, true),
     .held_concept = concept_kind::cats,
     .concept_level = 4,
     .full_health = true,
     .player_at = {750, 600},
     .room = rm::bed_a_00_00},
    {.looks = dressed(cloth, plate, plate, cloth),
     .upgrades = found(false, true, true, false),
     .held_concept = concept_kind::wind,
     .concept_level = 4,
     .player_at = {500, 1050},
     .room = rm::rac_c_02_00},
    {.becomes_kitty = true,
     .looks = dressed(plate, cloth, cloth, cloth),
     .upgrades = found(true, false, false, false),
     .held_concept = concept_kind::swords,
     .concept_level = 4,
     .player_at = {400, 700},
     .room = rm::air_h_07_00},
    {.held_concept = concept_kind::emptiness,
     .concept_level = 3,
     .player_at = {750, 600},
     .room = rm::bed_a_00_00},
}};

constexpr std::array<caption, 3> feature_captions{{
    {"Customizable keyboard, gamepad,", "and touchscreen CONTROLS..."},
    {"Featuring full portrait dialogs", "with multiple choice responses..."},
    {"With more to come as", "it's being developed..."},
}};

const std::array<trailer_row, 2> rows{{
    {.kind = {"ui_all_commercial_a", &ui_all_commercial::class_kind},
     .track = snd::bm_gui_hub,
     .captions = story_captions,
     .stretch_end = -8,
     .setups = story_scenes},
    {.kind = {"ui_all_commercial_b", &ui_all_commercial::class_kind},
     .track = snd::bm_gui_ending,
     .captions = feature_captions,
     .stretch_end = -18,
     .dresses_in_plate = true},
}};

} // namespace

std::span<const trailer_row> trailers() {
    return rows;
}

} // namespace nilo
