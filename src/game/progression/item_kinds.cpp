/*
 * Holds one constant table with the words, pictures and attack styles of every kind of item, and
 * answers lookups in it. The item's kind is the index, and the slot's upgrade flag decides between
 * the plain and the upgraded look. The attack styles also steer item rolls, which use them to rule
 * out attributes and projectile modifiers. Lookups return references into the table, so they stay
 * valid for the whole run.
 */
#include "game/progression/item_kinds.h"

#include "game/core/player_records.h"
#include "ids/art_items.h"

namespace nilo {
namespace {

constexpr auto melee = attack_style::melee;
constexpr auto ranged = attack_style::projectile;
constexpr auto both = attack_style::melee_and_projectile;
// Gives the last argument of `family` a readable name. The flag lets a fusion of unlike picks
// yield flinch for a purely ranged family, whose pickups do not roll it.
constexpr bool fuses_to_flinch = true;

// Leaves both attack styles at none, so apparel counts as neither purely melee nor purely ranged.
constexpr item_kind_row apparel(item_look plain, std::optional<item_look> upgraded = std::nullopt) {
    return {plain, upgraded};
}

// Leaves the upgraded look empty, so a concept keeps its plain look.
constexpr item_kind_row family(item_look look, attack_style basic, attack_style charged,
                               bool flinch = false) {
    return {look, std::nullopt, basic, charged, flinch};
}

// Rows are matched to kinds by position alone, so their order has to follow `item_kind`; two
// swapped rows would still compile and would mix up names, art and rolls. The styles matter beyond
// display: a family that mixes them, such as Ice with a ranged basic and a melee charged attack,
// keeps both damage attributes in its rolls.
constexpr by_enum<item_kind, item_kind_row> rows{{
    apparel({"Pajamas", "YOUR PAJAMAS", "COMFY CLOTHES", spr::item_icon_pajamas, spr::item_pickup_pajamas},
            item_look{"Dream Pajamas", "DREAM PAJAMAS", "AGILE CLOTHES", spr::item_icon_dream_pajamas,
                      spr::item_pickup_dream_pajamas}),
    apparel({"Socks", "YOUR SOCKS", "FOOT WARMERS", spr::item_icon_socks, spr::item_pickup_socks},
            item_look{"Dream Boots", "DREAM BOOTS", "STRONGER KICKS", spr::item_icon_dream_boots,
                      spr::item_pickup_dream_boots}),
    apparel({"Nightcap", "YOUR NIGHTCAP", "QUIRKY HAT", spr::item_icon_nightcap, spr::item_pickup_nightcap},
            item_look{"Dream Nightcap", "DREAM NIGHTCAP", "THINKING CAP", spr::item_icon_dream_nightcap,
                      spr::item_pickup_dream_nightcap}),
    apparel({"Dream Amulet", "DREAM AMULET", "MANIPULATES AIR", spr::item_icon_dream_amulet,
             spr::item_pickup_dream_amulet}),
    family(
        {"Emptiness", "EMPTINESS", "UNARMED", spr::item_icon_phy_emptiness, spr::item_pickup_phy_emptiness},
        melee, melee),
    family({"Cats", "CATS", "SOFT KITTIES", spr::item_icon_psy_cats, spr::item_pickup_psy_cats}, ranged,
           ranged),
    family({"Chaos", "CHAOS", "THE UNKNOWN", spr::item_icon_unk_chaos, spr::item_pickup_unk_chaos}, both,
           both),
    family(
        {"Darkness", "DARKNESS", "LUNAR POWER", spr::item_icon_dar_darkness, spr::item_pickup_dar_darkness},
        ranged, ranged),
    family({"Dimensions", "DIMENSIONS", "GEOMETRY", spr::item_icon_spa_dimensions,
            spr::item_pickup_spa_dimensions},
           ranged, ranged, fuses_to_flinch),
    family({"Earth", "EARTH", "NATURE ITSELF", spr::item_icon_ear_earth, spr::item_pickup_ear_earth}, melee,
           melee),
    family({"Fire", "FIRE", "HOT FLAMES", spr::item_icon_fir_fire, spr::item_pickup_fir_fire}, ranged,
           ranged),
    family({"Ice", "ICE", "WINTER'S CHILL", spr::item_icon_ice_ice, spr::item_pickup_ice_ice}, ranged, melee),
    family({"Light", "LIGHT", "SOLAR POWER", spr::item_icon_lig_light, spr::item_pickup_lig_light}, ranged,
           ranged),
    family({"Swords", "SWORDS", "SHARP BLADES", spr::item_icon_nor_swords, spr::item_pickup_nor_swords}, both,
           both),
    family({"Water", "WATER", "OCEAN'S FURY", spr::item_icon_wat_water, spr::item_pickup_wat_water}, ranged,
           ranged),
    family({"Wind", "WIND", "AIR CURRENTS", spr::item_icon_air_wind, spr::item_pickup_air_wind}, ranged,
           ranged),
    family({"Everything", "EVERYTHING", "SUM OF ALL", spr::item_icon_all_everything,
            spr::item_pickup_all_everything},
           ranged, both),
}};

// Indexed by tier from 0 up, so a new top tier needs a colour of its own here.
constexpr std::array tier_colours{rt::rgb(0x646496), rt::rgb(0xFFFFFF), rt::rgb(0xFFFF00),
                                  rt::rgb(0x00FF00), rt::rgb(0xFF00FF), rt::rgb(0xFF0000)};

} // namespace

const item_kind_row& row_of(item_kind kind) {
    return rows[kind];
}

const item_look& look_of(item_kind kind, const stats_record& stats) {
    const item_kind_row& row = rows[kind];
    const auto slot = apparel_of(kind);
    // All three conditions are needed. The amulet has a slot and an upgrade flag but no second
    // look, so it stays plain, and the slot has to be known before its flag can be read.
    return row.upgraded && slot && stats.upgrade[*slot] ? *row.upgraded : row.plain;
}

rt::colour tier_colour(int tier) {
    // Tested before the cast, which would turn a tier of -1 into a huge index.
    if (tier < 0 || tier > top_quality_tier) return rt::white;
    return tier_colours[static_cast<std::size_t>(tier)];
}

} // namespace nilo
