/*
 * Keeps the fixed tables of item modifiers and finds the row for a type number. A row's place in
 * its table is its key, so inserting or reordering rows changes what an item's stored type means.
 * find_modifier takes low types from the shared table and then splits by kind: apparel goes by
 * slot, a concept by its projectile or steal choice. Each row holds the card's scale beside the
 * bonus's own factor, and the two may use different units.
 */
#include "game/progression/modifiers.h"

#include "runtime/numbers.h"

namespace nilo {
namespace {

using enum number_form;
using gear = equipment_record;

// The card's scale and the points added are both 50, so potency 0.2 reads "+10" and adds 10.
constexpr modifier_row raises(attribute which, std::string_view label) {
    return {{label, 50, whole, ""}, {which, 50}};
}

// Each row: {label, scale, form, unit}, {field, times, over}, {gate}.
constexpr std::array<modifier_row, modifier_type::first_of_kind> common_rows{{
    raises(attribute::awareness, "Awareness (Total HP)"),
    raises(attribute::intelligence, "Intelligence (Ranged Atks.)"),
    raises(attribute::mastery, "Mastery (Tht. Effects)"),
    raises(attribute::strength, "Strength (Melee Atks.)"),
    raises(attribute::toughness, "Toughness (Dmg. Reduc.)"),
    raises(attribute::agility, "Agility (Crit. Chance)"),
    raises(attribute::resolve, "Resolve (Tht. Time)"),
    raises(attribute::stamina, "Stamina (Total MP)"),
    {{"Attack Speed", 2, decimal, " frames/s"}, {&gear::bonus_attackspeed, 1, 30}},
    {{"Charge Speed", 2, decimal, " frames/s"}, {&gear::bonus_chargespeed, 1, 30}},
    {{"Proj. Speed", 60, decimal_on_card, " pixels/s"}, {&gear::bonus_projspeed, 1}},
    {{"Proj. Time", 0.4, decimal, " s"}, {&gear::bonus_projduration, 24}},
    {{"Life Regen", 0.5, decimal, " HP/s"}, {&gear::bonus_hpregen, 0.5}},
    {{"Mana Regen", 0.5, decimal, " MP/s"}, {&gear::bonus_mpregen, 0.5}},
    {{"XP Gain", 40, decimal_on_card, " %"}, {&gear::bonus_xpgain, 0.4}},
    {{"Cube HP", 50, decimal_on_card, " restored"}, {&gear::bonus_cubehp, 50}},
    {{"Star MP", 1, decimal, " restored"}, {&gear::bonus_starmp, 1}},
    {{"Pickup Radius", 100, decimal_on_card, " %"}, {&gear::bonus_pickupradius, 1}},
    {{"Drop Rates", 20, decimal, " %"}, {&gear::bonus_droprates, 20}},
    {{"Star Value", 5, decimal, " |s"}, {&gear::bonus_starvalue, 5}},
    {{"Salvage Value", 300, decimal_on_card, " %"}, {}},
}};

using own_rows = std::array<modifier_row, modifier_type_count - modifier_type::first_of_kind>;

// Row n is type 21 + n, here and in the other own_rows tables.
constexpr own_rows body_rows{{
    {{"Invuln. Time", 45, whole, " frames"}, {&gear::bonus_invulntime, 45}},
    {{"Dash Time", 15, whole, " frames"}, {&gear::bonus_dashtime, 15}},
    {{"Hover Time", 50, whole, " frames"}, {&gear::bonus_hovertime, 5}, {.upgrade = apparel_slot::head}},
}};

// Kick combo damage is worded as a percentage but added as a fraction: potency 0.5 reads "+5.00 %"
// and adds 0.05.
constexpr own_rows feet_rows{{
    {{"Kick Combo Dmg.", 10, decimal, " %"},
     {&gear::bonus_kickcombodmg, 0.1},
     {.upgrade = apparel_slot::feet, .open_to_fusion = true}},
    {{"``Shooting Star''", 2, whole, " proj"}, {&gear::bonus_shootingproj, 2}},
    {{"Aerial Maneuvers", 5, whole, " aerials"}, {&gear::bonus_aerialmaneuvers, 5}, {thought::aerial}},
}};

constexpr own_rows head_rows{{
    {{"Thought Cast Speed", 10, decimal, " frames/s"}, {&gear::bonus_castspeed, 1, 6}},
    {{"Harmful Thoughts", 2, whole, " proj"}, {&gear::bonus_thoughtproj, 2}, {thought::supernova}},
    {{"Thought Cost", 40, decimal, "% reduced"}, {&gear::bonus_mpreduction, 0.4}},
}};

// Each of these rows is gated by a thought of its own.
constexpr own_rows neck_rows{{
    {{"``Star Splitter'' Chance", 80, whole, " %"}, {&gear::bonus_splitterchance, 80}, {thought::splitter}},
    {{"``Not Real'' Mana Regen", 5, decimal, " MP/s"}, {&gear::bonus_notrealmp, 5}, {thought::notreal}},
    {{"``Satellite Star''", 2, whole, " orb limit"}, {&gear::bonus_satelliteorb, 2}, {thought::satellite}},
}};

// Indexed by slot, so the order must follow the apparel_slot enum.
constexpr by_enum<apparel_slot, own_rows> apparel_rows{{body_rows, feet_rows, head_rows, neck_rows}};

// These rows share type 21, and item_projmod picks among them. The first two point at separate
// spread fields, so that the card tells the separation of the right attack. Flinch time is worded
// in seconds but added at sixty to the second, so 0.8 becomes 48.
constexpr by_enum<projectile_mod, modifier_row> projectile_rows{{{
    {{"Basic Atk.", 2, whole, " proj", &item_record::item_basicspread}, {&gear::concept_basicproj, 2}},
    {{"Charged Atk.", 2, whole, " proj", &item_record::item_chargedspread}, {&gear::concept_chargedproj, 2}},
    {{"``Elemental Eclipse'' Chance", 80, decimal, " %"}, {&gear::concept_eclipsechance, 80}},
    {{"Melee Flinch Time", 0.8, decimal, " s"}, {&gear::concept_meleeflinch, 48}},
}}};

// The three steals add to the same field, so the amount alone does not tell life, mana and stars
// apart. A potency of 0.5 reads "+0.50 %" and adds 0.005.
constexpr modifier_row steals(std::string_view label) {
    return {{label, 1, decimal, " %"}, {&gear::concept_stealpercent, 0.01}, {.concept_level = 2}};
}

constexpr by_enum<steal_kind, modifier_row> steal_rows{
    {steals("Charged Life Steal"), steals("Charged Mana Steal"), steals("Charged Star Steal")}};

// The only whole bonus that a faint modifier may leave as it was.
constexpr modifier_row supercharge_row{
    {"Supercharged Time", 5, decimal, " s"}, {&gear::concept_supertime, 300, 1, 0}, {.concept_level = 4}};

} // namespace

// The pointer leads into constant tables that last as long as the program, so callers may keep it
// and must not free it.
const modifier_row* find_modifier(item_kind kind, int type, projectile_mod projectile, steal_kind steal) {
    if (type < 0 || type >= modifier_type_count) return nullptr;
    if (type < modifier_type::first_of_kind) return &common_rows[static_cast<std::size_t>(type)];
    // Apparel has to be settled before the concept types, because it uses the same numbers for
    // rows of its own: type 22 on feet is the "Shooting Star" row.
    if (const auto slot = apparel_of(kind))
        return &apparel_rows[*slot][static_cast<std::size_t>(type - modifier_type::first_of_kind)];
    if (type == modifier_type::concept_projectile) return &projectile_rows[projectile];
    if (type == modifier_type::concept_steal) return &steal_rows[steal];
    return &supercharge_row;
}

const modifier_row* find_modifier(item_kind kind, int type, const item_record& item) {
    return find_modifier(kind, type, item.item_projmod, item.item_stealmod);
}

// Relies on the first eight common rows standing in the order of the attribute enum.
std::string_view attribute_text(attribute which) {
    return common_rows[static_cast<std::size_t>(which)].wording.label;
}

// Rounds once, after the sum: level 14 with potency 0.25 gives 15.25 and so 15.
int primary_bonus(const item_record& item) {
    return rt::round_to_int(item.item_qualitylevel + primary_bonus_span * item.item_statpotency);
}

} // namespace nilo
