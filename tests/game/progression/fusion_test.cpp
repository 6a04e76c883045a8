/*
 * Checks that fusing items yields what the forecast promises. fusion_picks gathers up to three
 * items of one kind and works out the resulting tier, level, cost and the traits that the picks
 * share. describe_fusion turns that into text, while fuse rolls the item, swaps it for the picks
 * in the list and charges the stars. The last test compares both paths for every kind of item over
 * many random picks. Random sources have fixed seeds, so a change in the number or order of rolls
 * shifts all later results.
 */
#include "game/progression/fusion.h"

#include "game/core/records.h"
#include "game/progression/item_roll.h"
#include "game/progression/item_text.h"
#include "game/progression/items.h"
#include "game/progression/modifiers.h"
#include "runtime/random.h"

#include <gmock/gmock.h>
#include <set>

namespace nilo {
namespace {

using test::item_with;
using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(fusion, three_picks_become_one_item_for_stars) {
    records all;
    all.stats.player_stars = 1200;
    item_list& list = all.items.equipment[item_kind::body];
    const item_record first = item_with({{8, 0.1}, {4, 0.1}}, 10);
    const item_record other = item_with({{4, 0.1}, {20, 0.1}}, 11);
    // Five items less three picks plus the result leave three, with the result at the end, at
    // index 2. The blanks in front keep the picks away from place 0, where the equipped item sits.
    for (const item_record& item : {item_record{}, item_record{}, other, other, first}) list.add(item);

    rt::random_source random(2);
    ASSERT_EQ(fuse(all, fusion_picks(item_kind::body, first).with(other).with(other), random), 2);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(all.stats.player_stars, 200);

    const item_record& fused = list[2];
    EXPECT_TRUE(fused.item_viewed);
    EXPECT_EQ(fused.item_qualitytier, 3);
    // The levels expected here and in the forecast test agree with the picks' average plus 3,
    // rounded up: 10, 11 and 11 give 14, and 10 and 15 give 16.
    EXPECT_EQ(fused.item_qualitylevel, 14);
    EXPECT_EQ(fused.modifier_count(), 4);
    // Type 4 is in all the picks and keeps the place it had in the first one, though the others
    // carry it at place 0. Type 20 is missing from the first pick and so is not carried over.
    EXPECT_EQ(fused.item_modtype[1], 4);
    ASSERT_THAT(fused.item_modtype, ::testing::Not(::testing::Contains(20)));
    EXPECT_EQ(fused.item_salvagevalue, 337);
}

TEST(fusion, the_top_tier_fuses_into_itself) {
    item_record best;
    best.item_qualitytier = 5;
    const fusion_picks picks = fusion_picks(item_kind::head, {}).with(best);
    // There is no tier above 5, so the result stays there.
    EXPECT_EQ(picks.result_tier(), 5);
    EXPECT_EQ(picks.cost(), 2000);
    EXPECT_EQ(fusion_tablets(5), 8);
    EXPECT_EQ(fusion_tablets(1), 2);
}

TEST(fusion, the_forecast_takes_the_hovered_item_as_the_next_pick) {
    // Types 5 and 14 recur in the hovered item in reverse order, while 9 doesn't. The forecast
    // must therefore read known, unknown, known, in the order of this first pick.
    item_record pick = item_with({{5, 0.1}, {9, 0.1}, {14, 0.1}, {2, 0.1}}, 10);
    const fusion_picks one(item_kind::fire, pick);
    EXPECT_EQ(fusion_title_text(one), "[Lv.13]");

    const struct {
        int tier;
        int level;
        const char* title;
        int cost;
        std::size_t slots;
    } hovered[]{{2, 11, "[Lv.14]", 1500, 6}, {3, 12, "[Lv.14]", 1500, 6}, {4, 15, "[Lv.16]", 2000, 8}};
    for (const auto& [tier, level, title, cost, slots] : hovered) {
        item_record next = item_with({{14, 0.3}, {5, 0.2}}, level);
        next.item_qualitytier = tier;
        // with returns a new set and leaves one as it was, so every row starts again from the
        // single pick.
        const fusion_picks two = one.with(next);
        EXPECT_EQ(fusion_title_text(two), title);
        EXPECT_EQ(two.cost(), cost);
        const item_lines forecast = describe_fusion(two);
        ASSERT_EQ(forecast.modifiers.size(), slots);
        // Found anywhere among the hovered item's modifiers, a kept one stays in its own place.
        EXPECT_THAT(forecast.modifiers[0], HasSubstr("Agility"));
        EXPECT_THAT(forecast.modifiers[1], HasSubstr("Unknown"));
        EXPECT_THAT(forecast.modifiers[2], HasSubstr("XP Gain"));
    }
    EXPECT_THAT(describe_fusion(one.with(item_with({}, 10))).modifiers, Each(HasSubstr("Unknown")))
        << "an item of the lowest tier carries nothing over";
}

// What type 22 means on a concept depends on the item's steal kind, so the swords lose it when the
// picks differ there. On feet the steal kind plays no part, and the same two items keep both
// modifiers.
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
    // The three traits changed here differ among the picks and are rolled anew. The charged
    // trajectory is the same in all of them and has to come through unchanged.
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
        // The picks share type 12 at place 0, so it is kept, and its potency rises to at least
        // 0.25 from the 0.1 of the picks.
        EXPECT_GE(wind.item_modpotency[0], 0.25);
        EXPECT_EQ(fused(item_kind::dimensions).item_projmod, projectile_mod::flinch);
        // Places 0 and 1 hold the kept types 12 and 13, so place 2 is the first rolled one, and it
        // must not repeat either.
        feet_types.insert(fused(item_kind::feet).item_modtype[2]);
    }
    // The picks' own trajectory 7 must not come up. The exact match also needs enough rounds for
    // each of the six values to be rolled at least once.
    EXPECT_THAT(trajectories, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(wind_mods, ElementsAre(0, 1, 2));
    EXPECT_TRUE(primaries.contains(attribute::strength));
    EXPECT_TRUE(feet_types.contains(21));
    for (const int never : {12, 13, 23}) EXPECT_FALSE(feet_types.contains(never));
}

/// Returns how many modifiers the forecast was sure of.
int expect_within_forecast(const item_record& fused, const fusion_picks& picks) {
    const int tier = picks.result_tier();
    EXPECT_EQ(fused.item_qualitytier, tier);
    EXPECT_EQ(fusion_title_text(picks), "[Lv." + std::to_string(fused.item_qualitylevel) + "]");
    // When the picks agree on no primary attribute, the item is compared with itself and any
    // attribute passes.
    EXPECT_EQ(fused.item_stattype, picks.fusion_primary.value_or(fused.item_stattype));
    EXPECT_GE(primary_bonus(fused), picks.result_level());
    EXPECT_LE(primary_bonus(fused), picks.result_level() + primary_bonus_span);

    const item_lines forecast = describe_fusion(picks);
    const item_lines card = describe_item(picks.kind, fused);
    EXPECT_EQ(card.modifiers.size(), forecast.modifiers.size());
    // A style line must match the finished item word for word unless the forecast left it open.
    for (std::size_t line = 0; line < forecast.styles.size(); ++line)
        EXPECT_THAT(forecast.styles[line], AnyOf(card.styles[line], HasSubstr("Unknown")));

    int known = 0;
    for (int place = 0; place < modifiers_of_tier(tier); ++place) {
        const modifier_row* promised = picks.kept_modifier(place);
        // An open place makes no promise, so there is nothing to hold the roll to.
        if (!promised) continue;
        ++known;
        const auto index = static_cast<std::size_t>(place);
        // Compares table rows, not type numbers, because one number can mean different things
        // depending on the kind and the item.
        EXPECT_EQ(find_modifier(picks.kind, fused.item_modtype[index], fused), promised);
        EXPECT_GE(fused.item_modpotency[index], least_kept_potency(tier));
        EXPECT_LE(fused.item_modpotency[index], potency_limit(tier));
    }
    return known;
}

TEST(fusion, every_kind_fuses_within_its_forecast) {
    records all;
    // Everything is unlocked, so that rolls aren't narrowed by a player's early progress.
    all.stats.player_maxspell = 10;
    all.stats.upgrade.fill(true);
    all.concepts.level.fill(top_concept_level);
    rt::random_source random(17);
    for (const item_kind kind : every<item_kind>) {
        SCOPED_TRACE(name_of(kind));
        const auto found = [&] {
            all.stats.player_level = random.choose({1, 7, 20, 53});
            return roll_item(kind, random.choose({1, 2, 3, 4, 5}), all, random);
        };
        int known = 0;
        for (int round = 0; round < 200; ++round) {
            // Strangers share little, so some of the picks are twins.
            const item_record first = found();
            const item_record second = round % 2 == 0 ? first : found();
            const item_record third = round % 4 == 0 ? first : found();
            item_list& list = all.items.equipment[kind] = {};
            for (const item_record& item : {item_record{}, third, second, first}) list.add(item);

            const fusion_picks picks = fusion_picks(kind, first).with(second).with(third);
            // Starting from 0, the balance after fusing is the cost with its sign turned, which
            // the forecast's price is then checked against.
            all.stats.player_stars = 0;
            known += expect_within_forecast(list[fuse(all, picks, random)], picks);
            EXPECT_EQ(describe_fusion(picks).value, stars_text(-all.stats.player_stars));
        }
        // Places without a promise are skipped, so too few known ones would let the test pass
        // while checking next to nothing.
        EXPECT_GT(known, 100);
    }
}

} // namespace
} // namespace nilo
