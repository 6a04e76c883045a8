#pragma once

#include "game/core/enums.h"

// The game's fixed sets of things. The save files hold these orders and words, so neither may change.
namespace nilo {

/// The weapon families, in the order in which the active one rotates.
enum class concept_kind {
    emptiness,
    cats,
    chaos,
    darkness,
    dimensions,
    earth,
    fire,
    ice,
    light,
    swords,
    water,
    wind,
    everything
};
template <>
inline constexpr auto names_of<concept_kind> = words("emptiness", "cats", "chaos", "darkness", "dimensions",
                                                     "earth", "fire", "ice", "light", "swords", "water",
                                                     "wind", "everything");

/// Zone code and name of each concept, from which the names of its attacks and sprites are built.
inline constexpr by_enum<concept_kind, std::string_view> concept_slots{
    words("phy_emptiness", "psy_cats", "unk_chaos", "dar_darkness", "spa_dimensions", "ear_earth", "fir_fire",
          "ice_ice", "lig_light", "nor_swords", "wat_water", "air_wind", "all_everything")};

constexpr std::string_view zone_code_of(concept_kind kind) {
    return concept_slots[kind].substr(0, concept_slots[kind].find('_'));
}

/// A concept grows from an idea at level 0 to a law. Later levels add damage, but no new name or attack.
inline constexpr int top_concept_level = 4;

enum class apparel_slot { body, feet, head, neck };
template <>
inline constexpr auto names_of<apparel_slot> = words("body", "feet", "head", "neck");

enum class apparel_look { cloth, plate };
template <>
inline constexpr auto names_of<apparel_look> = words("cloth", "plate");

/// The apparel slots, then the concepts.
enum class item_kind {
    body,
    feet,
    head,
    neck,
    emptiness,
    cats,
    chaos,
    darkness,
    dimensions,
    earth,
    fire,
    ice,
    light,
    swords,
    water,
    wind,
    everything
};
template <>
inline constexpr auto names_of<item_kind> = [] {
    std::array<std::string_view, count_of<apparel_slot> + count_of<concept_kind>> names;
    std::size_t next = 0;
    for (const std::string_view name : names_of<apparel_slot>) names[next++] = name;
    for (const std::string_view name : names_of<concept_kind>) names[next++] = name;
    return names;
}();

constexpr item_kind item_kind_of(apparel_slot slot) {
    return static_cast<item_kind>(slot);
}

constexpr item_kind item_kind_of(concept_kind kind) {
    return static_cast<item_kind>(count_of<apparel_slot> + index_of(kind));
}

/// Nothing for a concept.
constexpr std::optional<apparel_slot> apparel_of(item_kind kind) {
    return from_index<apparel_slot>(index_of(kind));
}

/// Nothing for apparel.
constexpr std::optional<concept_kind> concept_of(item_kind kind) {
    return from_index<concept_kind>(index_of(kind) - count_of<apparel_slot>);
}

/// Quality runs from 1 to this; a kind of which no item is owned has tier 0.
inline constexpr int top_quality_tier = 5;

enum class attribute { awareness, intelligence, mastery, strength, toughness, agility, resolve, stamina };
template <>
inline constexpr auto names_of<attribute> = words("awareness", "intelligence", "mastery", "strength",
                                                  "toughness", "agility", "resolve", "stamina");

/// What a charged hit steals.
enum class steal_kind { life, mana, stars };
template <>
inline constexpr auto names_of<steal_kind> = words("life", "mana", "stars");

/// The spells, in the order in which their tablets are learned.
enum class thought {
    dreamer,
    satellite,
    splitter,
    supernova,
    notreal,
    shooting,
    meteor,
    weakness,
    eclipse,
    cosmic,
    aerial
};
template <>
inline constexpr auto names_of<thought> = words("dreamer", "satellite", "splitter", "supernova", "notreal",
                                                "shooting", "meteor", "weakness", "eclipse", "cosmic",
                                                "aerial");

/// Four thoughts gain levels; the other seven are buffs.
constexpr bool is_levelled(thought which) {
    return which == thought::dreamer || which == thought::supernova || which == thought::meteor ||
           which == thought::cosmic;
}

constexpr bool is_buff(thought which) {
    return !is_levelled(which);
}

/// The zones that have a story dream.
enum class story_zone { air, dar, ear, fir, ice, lig, nor, psy, spa, wat, unk, all };
template <>
inline constexpr auto names_of<story_zone> = words("air", "dar", "ear", "fir", "ice", "lig", "nor", "psy",
                                                   "spa", "wat", "unk", "all");

/// The concept of a zone's dream: the one whose slot carries the zone's code. The slots are what the saves
/// and the names of the concept's attacks hold, so they are the one place that ties a concept to its dream.
constexpr std::optional<concept_kind> concept_of(story_zone zone) {
    for (const concept_kind family : every<concept_kind>)
        if (zone_code_of(family) == name_of(zone)) return family;
    return std::nullopt;
}

enum class bonus_game { con, rac, qvt, ffr, dtt, fmt, sbb, bbb, rrr, fop, bof, tod };
template <>
inline constexpr auto names_of<bonus_game> = words("con", "rac", "qvt", "ffr", "dtt", "fmt", "sbb", "bbb",
                                                   "rrr", "fop", "bof", "tod");

/// The colosseum keeps waves and the race a time; every other game keeps a score.
constexpr bool is_scored(bonus_game game) {
    return game != bonus_game::con && game != bonus_game::rac;
}

/// The title that a run earns; its index is the run's grade.
enum class dream_title { dreamless, dreamer, dreamcatcher, dreameater, dreamcrusher, dreamlord };
template <>
inline constexpr auto names_of<dream_title> = words("DREAMLESS", "DREAMER", "DREAMCATCHER", "DREAMEATER",
                                                    "DREAMCRUSHER", "DREAMLORD");

} // namespace nilo
