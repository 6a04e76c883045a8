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
