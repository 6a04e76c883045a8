#include "game/progression/item_text.h"

#include "game/core/records.h"
#include "game/progression/fusion.h"
#include "game/progression/items.h"

#include <gmock/gmock.h>

namespace nilo {
namespace {

using test::item_with;
using ::testing::ElementsAre;

TEST(item_text, a_card_tells_everything_about_its_item) {
    item_record item = item_with({{4, 0.1}, {10, 0.25}, {19, 0.2}, {21, 0.8}}, 12);
    item.item_stattype = attribute::strength;
    item.item_statpotency = 0.43;
    item.item_basictraj = 4;
    item.item_projmod = projectile_mod::charged;
    item.item_chargedspread = 35;
    item.item_salvagevalue = 120.7;

    const item_lines ice = describe_item(item_kind::ice, item);
    EXPECT_EQ(ice.primary, "| Strength (Melee Atks.) +14");
    EXPECT_THAT(ice.styles, ElementsAre("> Basic Style: Wavy Proj.", "> Charged Style: Melee"));
    EXPECT_THAT(ice.modifiers, ElementsAre("- Toughness (Dmg. Reduc.) +5", "- Proj. Speed +15.00 pixels/s",
                                           "- Star Value +1.00 |s", "- Charged Atk. +2 proj (35 deg sep)"));
    EXPECT_EQ(ice.value, "|120");

    const item_lines body = describe_item(item_kind::body, item);
    EXPECT_THAT(body.styles, ElementsAre());
    EXPECT_EQ(body.modifiers.back(), "- Invuln. Time +36 frames");
    EXPECT_EQ(describe_fusion({item_kind::ice, item}).modifiers[1], "- Proj. Speed +22 to +45 pixels/s");
}

TEST(item_text, a_kept_modifier_is_forecast_between_half_and_all_of_what_its_tier_can_give) {
    const struct {
        item_kind kind;
        int tier; ///< Of the fused item.
        int type;
        projectile_mod projectile;
        const char* range;
    } cases[]{
        {item_kind::fire, 2, 8, {}, "- Attack Speed +0.25 to +0.50 frames/s"},
        {item_kind::fire, 2, 14, {}, "- XP Gain +5 to +10 %"},
        {item_kind::fire, 2, 21, projectile_mod::basic, "- Basic Atk. +1 to +1 proj (??? deg sep)"},
        {item_kind::fire, 3, 10, {}, "- Proj. Speed +15 to +30 pixels/s"},
        {item_kind::fire, 3, 19, {}, "- Star Value +1.25 to +2.50 |s"},
        {item_kind::fire, 5, 0, {}, "- Awareness (Total HP) +25 to +50"},
        {item_kind::fire, 5, 18, {}, "- Drop Rates +10.00 to +20.00 %"},
        {item_kind::fire, 5, 20, {}, "- Salvage Value +150 to +300 %"},
        {item_kind::fire, 5, 21, projectile_mod::charged, "- Charged Atk. +1 to +2 proj (??? deg sep)"},
        {item_kind::fire, 5, 21, projectile_mod::eclipse,
         "- ``Elemental Eclipse'' Chance +40.00 to +80.00 %"},
        {item_kind::body, 4, 21, {}, "- Invuln. Time +17 to +34 frames"},
        {item_kind::body, 4, 22, {}, "- Dash Time +6 to +11 frames"},
        {item_kind::feet, 2, 21, {}, "- Kick Combo Dmg. +1.25 to +2.50 %"},
        {item_kind::feet, 2, 22, {}, "- ``Shooting Star'' +1 to +1 proj"},
        {item_kind::head, 3, 23, {}, "- Thought Cost +10.00 to +20.00% reduced"},
        {item_kind::neck, 5, 21, {}, "- ``Star Splitter'' Chance +40 to +80 %"},
        {item_kind::neck, 5, 23, {}, "- ``Satellite Star'' +1 to +2 orb limit"},
    };
    for (const auto& [kind, tier, type, projectile, range] : cases) {
        fusion_picks picks(kind, item_with({{type, 0.1}}));
        picks.fusion_tier = tier - 1;
        picks.fusion_proj = projectile;
        const item_lines forecast = describe_fusion(picks);
        EXPECT_EQ(forecast.modifiers.size(), static_cast<std::size_t>(2 * (tier - 1))) << range;
        EXPECT_EQ(forecast.modifiers[0], range);
    }
}

TEST(item_text, an_apparel_card_reads_its_own_modifiers_by_its_kind) {
    const struct {
        item_kind kind;
        int type;
        double potency;
        const char* line;
    } cases[]{
        {item_kind::body, 22, 0.03, "- Dash Time +1 frames"},
        {item_kind::body, 23, 0.5, "- Hover Time +25 frames"},
        {item_kind::feet, 21, 0.03, "- Kick Combo Dmg. +0.30 %"},
        {item_kind::head, 23, 0.03, "- Thought Cost +1.20% reduced"},
        {item_kind::head, 21, 0.5, "- Thought Cast Speed +5.00 frames/s"},
        {item_kind::neck, 21, 0.5, "- ``Star Splitter'' Chance +40 %"},
        {item_kind::neck, 22, 0.5, "- ``Not Real'' Mana Regen +2.50 MP/s"},
        {item_kind::neck, 23, 0.03, "- ``Satellite Star'' +1 orb limit"},
    };
    for (const auto& [kind, type, potency, line] : cases)
        EXPECT_THAT(describe_item(kind, item_with({{type, potency}})).modifiers, ElementsAre(line));
}

TEST(item_text, names_follow_upgrades_and_concept_levels) {
    records all;
    const item_record item = item_with({}, 12);
    EXPECT_EQ(padded_item_name(item_kind::head, item, all.stats), "Nightcap ----------------- [Lv.12]");
    all.stats.upgrade[apparel_slot::head] = true;
    EXPECT_EQ(short_item_name(item_kind::head, item, all.stats), "Dream Nightcap [Lv.12]");

    all.concepts.level[concept_kind::wind] = 7;
    EXPECT_EQ(item_title(item_kind::wind, all), "LAW OF WIND");
    EXPECT_EQ(item_title(item_kind::emptiness, all), "THEORY OF EMPTINESS");
}

} // namespace
} // namespace nilo
