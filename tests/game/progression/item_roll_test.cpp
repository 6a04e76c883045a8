#include "game/progression/item_roll.h"

#include "game/core/records.h"
#include "runtime/random.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace nilo {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

constexpr int many = 200'000;

std::vector<double> tier_shares(int tablets) {
    rt::random_source random(7);
    std::vector<double> shares(top_quality_tier);
    for (int count = 0; count < many; ++count)
        shares.at(static_cast<std::size_t>(roll_tier(tablets, random) - 1)) += 100.0 / many;
    return shares;
}

TEST(item_roll, tiers_keep_their_odds_up_to_the_cap) {
    const std::map<int, std::vector<double>> percent_by_tablets{
        {1, {100, 0, 0, 0, 0}},  {2, {50, 50, 0, 0, 0}},  {5, {50, 30, 20, 0, 0}},
        {7, {50, 30, 14, 6, 0}}, {8, {50, 30, 14, 5, 1}}, {10, {50, 30, 14, 5, 1}}};
    for (const auto& [tablets, percent] : percent_by_tablets)
        EXPECT_THAT(tier_shares(tablets), Pointwise(DoubleNear(0.3), percent)) << tablets << " tablets";
}

using sixtieths = std::map<item_kind, long>;

sixtieths drops_in(const records& all, std::string_view zone) {
    rt::random_source random(11);
    sixtieths counts;
    for (int count = 0; count < many; ++count) ++counts[roll_drop_kind(all, zone, random)];
    for (auto& [kind, count] : counts) count = std::lround(60.0 * static_cast<double>(count) / many);
    return counts;
}

sixtieths apparel_and(sixtieths rest) {
    rest.insert({{item_kind::body, 10}, {item_kind::head, 10}, {item_kind::feet, 10}});
    return rest;
}

TEST(item_roll, emptiness_drops_in_place_of_what_is_locked) {
    using enum item_kind;
    records all;
    EXPECT_EQ(drops_in(all, "air"), apparel_and({{emptiness, 20}, {wind, 10}}));
    all.progress.record_concepts = 11;
    for (const char* zone : {"tut", "unk", "all", "AIR"})
        EXPECT_EQ(drops_in(all, zone), apparel_and({{emptiness, 30}})) << zone;

    all.equipment.tier[neck] = 1;
    all.progress.beat_stage[story_zone::unk] = 1;
    all.progress.record_concepts = 12;
    EXPECT_EQ(drops_in(all, "unk"), apparel_and({{emptiness, 10}, {neck, 10}, {chaos, 10}}));
    EXPECT_EQ(drops_in(all, "all"), apparel_and({{emptiness, 10}, {neck, 10}, {everything, 10}}));
}

/// What many top-tier items of one kind never and ever have.
struct survey {
    std::set<int> missing_types;
    std::set<int> projectile_mods;
    std::set<attribute> primaries;

    survey(item_kind kind, const records& all) {
        rt::random_source random(3);
        for (int type = 0; type < modifier_type_count; ++type) missing_types.insert(type);
        for (int count = 0; count < 300; ++count) {
            const item_record item = roll_item(kind, top_quality_tier, all, random);
            for (const int type : item.item_modtype) missing_types.erase(type);
            projectile_mods.insert(index_of(item.item_projmod));
            primaries.insert(item.item_stattype);
        }
    }
};

TEST(item_roll, nothing_is_rolled_that_the_dreamer_cannot_use_yet) {
    records all;
    all.stats.player_maxspell = 2;
    EXPECT_THAT(survey(item_kind::body, all).missing_types, ElementsAre(23));
    EXPECT_THAT(survey(item_kind::feet, all).missing_types, ElementsAre(21, 23));
    EXPECT_THAT(survey(item_kind::head, all).missing_types, ElementsAre(22));
    EXPECT_THAT(survey(item_kind::neck, all).missing_types, ElementsAre(22));
    EXPECT_THAT(survey(item_kind::emptiness, all).missing_types, ElementsAre(1, 23));
    EXPECT_THAT(survey(item_kind::wind, all).missing_types, ElementsAre(3, 22, 23));
    EXPECT_THAT(survey(item_kind::ice, all).projectile_mods, ElementsAre(0, 1, 3));
    EXPECT_THAT(survey(item_kind::dimensions, all).projectile_mods, ElementsAre(0, 1));
    EXPECT_FALSE(survey(item_kind::wind, all).primaries.contains(attribute::strength));
    EXPECT_FALSE(survey(item_kind::earth, all).primaries.contains(attribute::intelligence));

    all.stats.player_maxspell = 10;
    all.stats.upgrade[apparel_slot::head] = all.stats.upgrade[apparel_slot::feet] = true;
    all.concepts.level[concept_kind::swords] = 4;
    for (const item_kind kind : {item_kind::body, item_kind::feet, item_kind::head, item_kind::swords})
        EXPECT_THAT(survey(kind, all).missing_types, ElementsAre()) << name_of(kind);
    EXPECT_THAT(survey(item_kind::swords, all).projectile_mods, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(survey(item_kind::earth, all).projectile_mods, ElementsAre(3));
}

TEST(item_roll, tier_and_level_set_the_modifiers_and_the_value) {
    records all;
    all.stats.player_level = 6;
    all.common.enemy_difficulty = 2;
    rt::random_source random(5);
    for (int count = 0; count < 500; ++count) {
        const int tier = 1 + count % top_quality_tier;
        const item_record item = roll_item(item_kind::swords, tier, all, random);
        ASSERT_EQ(item.item_qualitylevel, 10);
        ASSERT_EQ(item.modifier_count(), 2 * (tier - 1));

        std::set<int> seen;
        double value = 100.0 * tier;
        for (std::size_t place = 0; item.item_modtype[place] != item_record::no_modifier; ++place) {
            const double potency = item.item_modpotency[place];
            EXPECT_TRUE(seen.insert(item.item_modtype[place]).second);
            EXPECT_TRUE(potency >= 0.03 && potency < 0.25 * (tier - 1)) << potency;
            if (item.item_modtype[place] == 20) value *= 1 + 3 * potency;
        }
        EXPECT_EQ(item.item_salvagevalue, value);
    }
}

} // namespace
} // namespace nilo
