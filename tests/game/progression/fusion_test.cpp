#include "game/progression/fusion.h"

#include "game/core/records.h"
#include "game/progression/item_roll.h"
#include "game/progression/item_text.h"
#include "game/progression/items.h"
#include "runtime/random.h"

#include <gmock/gmock.h>
#include <set>

namespace nilo {
namespace {

using test::item_with;
using ::testing::ElementsAre;

TEST(fusion, three_picks_become_one_item_for_stars) {
    records all;
    all.stats.player_stars = 1200;
    item_list& list = all.items.equipment[item_kind::body];
    const item_record first = item_with({{8, 0.1}, {4, 0.1}}, 10);
    const item_record other = item_with({{4, 0.1}, {20, 0.1}}, 11);
    for (const item_record& item : {item_record{}, item_record{}, other, other, first}) list.add(item);

    rt::random_source random(2);
    ASSERT_EQ(fuse(all, fusion_picks(item_kind::body, first).with(other).with(other), random), 2);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(all.stats.player_stars, 200);

    const item_record& fused = list[2];
    EXPECT_TRUE(fused.item_viewed);
    EXPECT_EQ(fused.item_qualitytier, 3);
    EXPECT_EQ(fused.item_qualitylevel, 14);
    EXPECT_EQ(fused.modifier_count(), 4);
    EXPECT_EQ(fused.item_modtype[1], 4);
    ASSERT_THAT(fused.item_modtype, ::testing::Not(::testing::Contains(20)));
    EXPECT_EQ(fused.item_salvagevalue, 337);
}

TEST(fusion, the_top_tier_fuses_into_itself) {
    item_record best;
    best.item_qualitytier = 5;
    const fusion_picks picks = fusion_picks(item_kind::head, {}).with(best);
    EXPECT_EQ(picks.result_tier(), 5);
    EXPECT_EQ(picks.cost(), 2000);
    EXPECT_EQ(fusion_tablets(5), 8);
    EXPECT_EQ(fusion_tablets(1), 2);
}

TEST(fusion, a_concept_keeps_a_modifier_only_while_it_means_the_same) {
    const item_record first = item_with({{21, 0.1}, {22, 0.1}}, 4);
    item_record second = first;
    second.item_stealmod = steal_kind::stars;
    second.item_chargedtraj = 4;
    second.item_stattype = attribute::resolve;

    const item_lines sword = describe_fusion(fusion_picks(item_kind::swords, first).with(second));
    const char* unknown = "- Unknown Modifier +??? to +???";
    EXPECT_EQ(sword.primary, "| Unknown Attribute (??\?) +7 to +12");
    EXPECT_THAT(sword.styles,
                ElementsAre("> Basic Style: Melee/Random Proj.", "> Charged Style: Melee/Unknown Proj."));
    EXPECT_THAT(sword.modifiers,
                ElementsAre("- Basic Atk. +1 to +1 proj (??? deg sep)", unknown, unknown, unknown));
    EXPECT_EQ(sword.value, "|1000");

    EXPECT_THAT(describe_fusion(fusion_picks(item_kind::feet, first).with(second)).modifiers,
                ElementsAre("- Kick Combo Dmg. +2.50 to +5.00 %", "- ``Shooting Star'' +1 to +1 proj",
                            unknown, unknown));
}

TEST(fusion, rolls_differ_from_those_of_a_pickup) {
    const records all;
    const item_record first = item_with({{12, 0.1}, {13, 0.1}});
    item_record unlike = first;
    unlike.item_basictraj = 7;
    unlike.item_projmod = projectile_mod::charged;
    unlike.item_stattype = attribute::stamina;

    rt::random_source random(9);
    const auto fused = [&](item_kind kind) {
        return roll_fused_item(fusion_picks(kind, first).with(unlike).with(unlike), all, random);
    };
    std::set<int> trajectories, wind_mods, feet_types;
    std::set<attribute> primaries;
    for (int count = 0; count < 300; ++count) {
        const item_record wind = fused(item_kind::wind);
        trajectories.insert(wind.item_basictraj);
        wind_mods.insert(index_of(wind.item_projmod));
        primaries.insert(wind.item_stattype);
        EXPECT_EQ(wind.item_chargedtraj, first.item_chargedtraj);
        EXPECT_GE(wind.item_modpotency[0], 0.25);
        EXPECT_EQ(fused(item_kind::dimensions).item_projmod, projectile_mod::flinch);
        feet_types.insert(fused(item_kind::feet).item_modtype[2]);
    }
    EXPECT_THAT(trajectories, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(wind_mods, ElementsAre(0, 1, 2));
    EXPECT_TRUE(primaries.contains(attribute::strength));
    EXPECT_TRUE(feet_types.contains(21));
    for (const int never : {12, 13, 23}) EXPECT_FALSE(feet_types.contains(never));
}

} // namespace
} // namespace nilo
