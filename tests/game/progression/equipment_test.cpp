/*
 * Checks how stored items turn into the player's bonuses and limits, working on plain records
 * without a running world. A test fills the item lists or sets attributes by hand, calls
 * rebuild_equipment or one of the mods functions, and reads the derived fields. Those fields are
 * not kept up to date by changes to the items, so a rebuild has to come between a change and the
 * reading.
 */
#include "game/progression/equipment.h"

#include "game/core/named_fields.h"
#include "game/core/records.h"
#include "game/progression/items.h"

#include <gtest/gtest.h>

#include <span>

namespace nilo {
namespace {

using test::item_with;

// A room other than the bedroom, where a raised maximum doesn't heal.
constexpr rt::room_id some_dream{40};

struct bonus_case {
    item_kind kind;
    int type;
    const char* field;
    double value;
};

/// Equips each item alone, with its one modifier at this potency, and reads the field that it should set.
void expect_bonuses(std::span<const bonus_case> cases, double potency) {
    for (const bonus_case& each : cases) {
        records all;
        all.items.equipment[each.kind].add(item_with({{each.type, potency}}));
        rebuild_equipment(all, some_dream);
        rebuild_equipment(all, some_dream); // Nothing may pile up.
        const auto value = get_field(all, "equipment_struct", each.field);
        // A misspelled field name gives an empty result, which must not be dereferenced. The
        // assertion leaves this helper at once, so the cases after it go unchecked.
        ASSERT_TRUE(value) << each.field;
        EXPECT_DOUBLE_EQ(std::get<double>(*value), each.value) << each.field << " at " << potency;
    }
}

TEST(equipment, each_modifier_reaches_its_own_field) {
    using enum item_kind;
    // Types 21 to 23 mean something different on each kind of item, so they are tried on five
    // kinds. The lower types in the table are tried on one kind each.
    const bonus_case at_potency_0_4[] = {
        {body, 0, "bonus_awareness", 20},          {feet, 7, "bonus_stamina", 20},
        {head, 8, "bonus_attackspeed", 0.18},      {head, 9, "bonus_chargespeed", 0.18},
        {neck, 10, "bonus_projspeed", 0.4},        {neck, 11, "bonus_projduration", 10},
        {body, 12, "bonus_hpregen", 0.2},          {body, 13, "bonus_mpregen", 0.2},
        {body, 14, "bonus_xpgain", 0.16},          {body, 15, "bonus_cubehp", 20},
        {body, 16, "bonus_starmp", 0.4},           {body, 17, "bonus_pickupradius", 0.4},
        {body, 18, "bonus_droprates", 8},          {body, 19, "bonus_starvalue", 2},
        {body, 21, "bonus_invulntime", 108},       {body, 22, "bonus_dashtime", 21},
        {body, 23, "bonus_hovertime", 7},          {feet, 21, "bonus_kickcombodmg", 0.04},
        {feet, 22, "bonus_shootingproj", 1},       {feet, 23, "bonus_aerialmaneuvers", 3},
        {head, 21, "bonus_castspeed", 7.0 / 30},   {head, 22, "bonus_thoughtproj", 1},
        {head, 23, "bonus_mpreduction", 0.16},     {neck, 21, "bonus_splitterchance", 52},
        {neck, 22, "bonus_notrealmp", 2},          {neck, 23, "bonus_satelliteorb", 2},
        {emptiness, 21, "concept_basicproj", 2},   {emptiness, 22, "concept_stealpercent", 0.004},
        {emptiness, 23, "concept_supertime", 720},
    };
    expect_bonuses(at_potency_0_4, 0.4);
}

TEST(equipment, a_faint_modifier_still_adds_a_whole_point_except_to_the_supercharged_time) {
    using enum item_kind;
    // The least gain is one whole point: the invulnerable time goes from 90 to 91, where potency
    // 0.4 makes it 108. The supercharged time gets no such minimum and stays at 600, against 720
    // at potency 0.4.
    const bonus_case at_potency_0_001[] = {
        {body, 0, "bonus_awareness", 1},
        {body, 21, "bonus_invulntime", 91},
        {emptiness, 21, "concept_basicproj", 2},
        {emptiness, 23, "concept_supertime", 600},
    };
    expect_bonuses(at_potency_0_001, 0.001);
}

TEST(equipment, only_the_active_concept_counts) {
    records all;
    item_record sword = item_with({{1, 0.2}, {22, 0.4}}, 10);
    sword.item_stattype = attribute::intelligence;
    sword.item_statpotency = 0.42;
    sword.item_stealmod = steal_kind::mana;
    sword.item_chargedtraj = 7;
    // Emptiness is the concept in effect until another is activated, so the sword is owned here
    // but idle.
    all.items.equipment[item_kind::emptiness].add({});
    all.items.equipment[item_kind::swords].add(sword);

    rebuild_equipment(all, some_dream);
    EXPECT_EQ(all.total(attribute::intelligence), 0);
    // Tells what a concept would give, whether it is active or not. The same 22 shows up in the
    // total once the sword is activated. An unowned concept gives 0.
    EXPECT_EQ(concept_contribution(all, concept_kind::swords, attribute::intelligence), 22);
    EXPECT_EQ(concept_contribution(all, concept_kind::wind, attribute::intelligence), 0);

    all.concepts.activate(concept_kind::swords);
    rebuild_equipment(all, some_dream);
    EXPECT_EQ(all.total(attribute::intelligence), 22);
    EXPECT_EQ(all.equipment.concept_stealtype, steal_kind::mana);
    EXPECT_EQ(all.equipment.concept_chargedmotion, 7);
}

TEST(equipment, an_active_concept_that_is_not_owned_becomes_emptiness) {
    records all;
    all.concepts.activate(concept_kind::wind);
    rebuild_equipment(all, some_dream);
    // Comparing whole records shows that the fallback leaves no trace of the concept that was
    // asked for.
    EXPECT_EQ(all.concepts, concepts_record{});
    EXPECT_EQ(all.equipment, equipment_record{});
}

TEST(equipment, a_higher_maximum_heals_only_in_the_bedroom) {
    records all;
    all.stats.player_attribute[attribute::awareness] = 7;
    // Written by hand, with no item behind it: 7 + 3 gives the 10 awareness that the maximum of
    // 156 is reckoned from.
    all.equipment.bonus_attribute[attribute::awareness] = 3;
    all.stats.player_currenthp = 100;
    mods_awareness(all, some_dream);
    EXPECT_EQ(all.stats.player_maxhp, 156);
    EXPECT_EQ(all.stats.player_currenthp, 100);
    mods_awareness(all, common_record::hub_bedroom);
    EXPECT_EQ(all.stats.player_currenthp, 156);

    all.stats.player_currentmp = 95;
    // With no items equipped, the rebuild wipes the 3 bonus points and lowers the maximum again.
    // Current values above their maximum are cut down to it, even outside the bedroom: 95 becomes
    // 80.
    rebuild_equipment(all, some_dream);
    EXPECT_EQ(all.stats.player_currenthp, all.stats.player_maxhp);
    EXPECT_EQ(all.stats.player_currentmp, 80);
}

TEST(equipment, mastery_raises_costs_and_aerials_but_unconscious_thoughts_stay_free) {
    records all;
    all.stats.player_attribute[attribute::mastery] = 15;
    all.equipment.bonus_mpreduction = 0.25;
    all.thoughts.buff[thought::satellite] = 200;
    all.thoughts.buff[thought::aerial] = 150;
    all.stats.player_currentspell = thought::satellite;
    mods_mastery(all);
    // The fraction is kept here, though only whole maneuvers buy an air dash in play.
    EXPECT_EQ(all.common.max_aerials, 2.5);
    // The reduction takes a quarter off: 75 becomes 56.25, and for the aerial thought 155 becomes
    // 116.25.
    EXPECT_EQ(all.thoughts.cost[thought::dreamer], 56.25);
    EXPECT_EQ(all.thoughts.cost[thought::aerial], 116.25);
    // The satellite thought, at a buff of 200, is the current spell and costs nothing, which is
    // marked by -1 and not by 0.
    EXPECT_EQ(all.thoughts.active_cost, -1);
}

TEST(equipment, the_first_item_is_equipped_and_the_thirty_eighth_refused) {
    records all;
    EXPECT_EQ(store_item(all, item_kind::wind, item_with({{0, 0.1}})), stored_as::equipped);
    // With the equipped item these make 37, the most that one kind holds.
    for (int count = 0; count < 36; ++count)
        EXPECT_EQ(store_item(all, item_kind::wind, {}), stored_as::inventory);
    EXPECT_EQ(store_item(all, item_kind::wind, {}), stored_as::refused);

    EXPECT_TRUE(all.items.equipment[item_kind::wind][0].item_viewed);
    EXPECT_FALSE(all.items.equipment[item_kind::wind][1].item_viewed);
    // The equipped item counts as viewed and the refused one isn't counted at all, which leaves
    // the 36 in the inventory.
    EXPECT_EQ(all.items.unviewed[item_kind::wind], 36);
    EXPECT_EQ(all.equipment.tier[item_kind::wind], 2);
    EXPECT_EQ(all.progress.record_concepts, 2);
    // Storing a first item of a concept also makes that concept the active one.
    EXPECT_EQ(all.concepts.active_slot, concept_kind::wind);
}

} // namespace
} // namespace nilo
