#include "game/player/stage.h"
#include "game/progression/pickups/drops.h"
#include "game/progression/pickups/pickup.h"
#include "game/progression/rewards.h"
#include "game/shell/quick_switch.h"
#include "ids/rooms.h"
#include "ids/sounds.h"

#include <gmock/gmock.h>

namespace nilo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class pickups : public testing::stage {
protected:
    static constexpr rt::vec2 aside{300, -20};

    std::string texts() { return std::string(driver::texts()); }

    ao_pickup_parent& spawn(std::string_view kind, rt::vec2 offset = {}) {
        return *driver::spawn(kind, player().position() + offset).as<ao_pickup_parent>();
    }
    /// Ends in the frame of the collection.
    void collect(std::string_view kind) {
        spawn(kind);
        frames(2);
    }
    int frames_until_none(std::string_view kind) {
        return frames_until([&] { return count(kind) == 0; });
    }
    void enter_anew() { room(world().room().id()); }

    /// Enters the room anew as if its map placed this kind beside the dreamer.
    void visit_with(std::string_view kind) {
        driver::spawn(kind, start + aside).persistent = true;
        enter_anew();
    }
    void touch(std::string_view kind) {
        first(kind)->move_to(player().position());
        frames(2);
    }
};

TEST_F(pickups, health_waits_until_it_is_needed) {
    stats().player_currenthp = 120;
    const ao_pickup_parent& cube = spawn("ao_all_minorawareness_untracked");
    frames(20);
    EXPECT_FALSE(cube.homing);

    stats().player_currenthp = 50;
    frames(2);
    EXPECT_EQ(stats().player_currenthp, 62);
    EXPECT_EQ(frames_until_none("ao_pickup_parent"), 11 + 25 + 1);
}

TEST_F(pickups, a_flight_that_arrives_in_vain_waits_anew_and_then_fades) {
    stats().player_currenthp = 120;
    ao_pickup_parent& cube = spawn("ao_all_majorawareness_untracked", {0, -5000});
    frames();
    ASSERT_TRUE(until([&] { return !cube.homing; }, 400));
    EXPECT_LE(player().y - cube.y, 16);
    EXPECT_EQ(frames_until_none("ao_pickup_parent"), 620 + 99);
}

TEST_F(pickups, major_health_heals_five_times_with_or_without_its_card) {
    for (const bool details : {true, false}) {
        data().gameplay.game_showpickupdetails = details;
        stats().player_currenthp = 1;
        collect("ao_all_majorawareness_untracked");
        EXPECT_EQ(texts().find("60") != std::string::npos, details);
        frames(39);
        EXPECT_EQ(stats().player_currenthp, 49);
        EXPECT_EQ(frames_until_none("ao_pickup_parent"), 11);
        EXPECT_EQ(stats().player_currenthp, 61);
    }
}

TEST_F(pickups, a_gate_does_not_cut_the_healing_of_a_placed_one_short) {
    stats().player_currenthp = 1;
    visit_with("ao_all_majorawareness_spawner");
    touch("ao_all_majorawareness_spawner");
    first("ao_all_majorawareness_spawner")->persistent = true;
    enter_anew();
    frames(50);
    EXPECT_EQ(stats().player_currenthp, 61);
}

TEST_F(pickups, a_thrown_star_rises_rests_and_fades) {
    ao_pickup_parent& star = spawn("ao_all_star_combat_untracked", aside + aside);
    const double thrown_from = star.y;
    frames(21);
    EXPECT_EQ(thrown_from - star.y, 53);
    ASSERT_TRUE(until([&] { return star.timers.idle(0); }, 200));
    EXPECT_NEAR(star.y + 7, player().y + player().body.bottom_bb, 2);
    EXPECT_EQ(frames_until_none("ao_pickup_parent"), 300 + 10);
}

TEST_F(pickups, stars_taken_together_all_count_but_chime_once) {
    data().common.base_starvalue = 1.5;
    stats().player_currentmp = 65;
    for (int star = 0; star < 4; ++star) throw_star(world(), player().position(), true);
    frames();
    EXPECT_EQ(stats().player_stars, 6);
    EXPECT_EQ(stats().player_currentmp, 80);
    EXPECT_EQ(data().common.star_collected, 4);
    EXPECT_THAT(take_sounds(), ::testing::Contains(snd::se_all_experience).Times(1));
}

TEST_F(pickups, lives_stop_at_nine) {
    stats().player_lives = 8;
    for (int life = 0; life < 2; ++life) send_pickup(world(), supply::life, player().position() + aside);
    frames_until_none("ao_pickup_parent");
    EXPECT_EQ(stats().player_lives, 9);
}

TEST_F(pickups, a_second_orb_adds_its_time_to_the_first) {
    collect("ao_all_rainboworb_untracked");
    EXPECT_TRUE(player().invincible);
    EXPECT_EQ(player().timers[pc_all_nilo::invulnerable_timer], 1589);
    EXPECT_THAT(texts(), HasSubstr("Invincibility!"));
    collect("ao_all_rainboworb_untracked");
    EXPECT_EQ(player().timers[pc_all_nilo::invulnerable_timer], 1587 + 1590);
    frames_until_none("ao_pickup_parent");
}

TEST_F(pickups, a_restart_brings_back_health_but_not_stars) {
    for (const auto& [kind, returns] :
         {std::pair{"ao_all_minorawareness_spawner", 1}, {"ao_all_star_exploration_spawner", 0}}) {
        stats().player_currenthp = 1;
        visit_with(kind);
        visit_with(kind);
        ASSERT_EQ(count(kind), 1) << "left behind";

        first(kind)->persistent = true;
        visit_with(kind);
        ASSERT_EQ(count(kind), 1) << "carried back";

        touch(kind);
        visit_with(kind);
        EXPECT_EQ(count(kind), 0) << "collected";

        data().common.map_enemies.clear();
        visit_with(kind);
        EXPECT_EQ(count(kind), returns) << kind;
    }
}

TEST_F(pickups, a_zone_gives_its_health_upgrade_once) {
    const char* spawner = "ao_all_apupgrade_spawner";
    const char* upgrade = "ao_all_apupgrade_tracked";
    visit_with(spawner);
    visit_with(spawner);
    first(upgrade)->persistent = true;
    visit_with(spawner);
    ASSERT_EQ(count(upgrade), 1);
    EXPECT_EQ(count(spawner), 0);

    stats().player_currenthp = 1;
    touch(upgrade);
    EXPECT_EQ(frames_until_none(upgrade), 99);
    EXPECT_EQ(stats().player_currenthp, 130);
    visit_with(spawner);
    EXPECT_EQ(count(upgrade) + count("ao_pickup_parent"), 0);

    game().load_slot();
    data().common.map_enemies.clear();
    visit_with(spawner);
    EXPECT_EQ(count("ao_all_majorawareness_tracked"), 1);
    EXPECT_EQ(stats().player_maxhp, 130);
}

TEST_F(pickups, a_garment_hands_over_to_its_spirit) {
    visit_with("ao_all_bootsupgrade_spawner");
    EXPECT_EQ(count("ao_all_blockade_down"), 0) << "only its own room is barred";
    touch("ao_all_bootsupgrade_tracked");
    EXPECT_EQ(count("ao_all_bootsupgrade_tracked"), 0);
    EXPECT_EQ(count("ao_psy_mysteriousboots"), 1);
    EXPECT_EQ(count("ao_psy_postertip"), 1);
    EXPECT_FALSE(stats().upgrade[apparel_slot::feet]);
}

// A gate crossed in the frame of the touch takes the dreamer away before the hand-over.
TEST_F(pickups, a_garment_left_behind_before_its_hand_over_lets_the_dreamer_go) {
    visit_with("ao_all_bootsupgrade_spawner");
    first("ao_all_bootsupgrade_tracked")->move_to(player().position());
    frames();
    ASSERT_TRUE(common().player_paused);
    world().go_to(rm::fir_a_00_00);
    frames();
    EXPECT_FALSE(common().player_paused);
    const double before = player().x;
    hold(button::right);
    frames(10);
    EXPECT_GT(player().x, before);
    EXPECT_EQ(count("ao_psy_mysteriousboots"), 0);
}

TEST_F(pickups, the_amulet_bars_its_room_until_it_is_owned) {
    for (const bool owned : {false, true}) {
        stats().upgrade[apparel_slot::neck] = owned;
        driver::spawn("ao_all_amuletupgrade_spawner", start).persistent = true;
        room(rm::air_i_08_00);
        EXPECT_EQ(count("ao_all_blockade_left"), owned ? 0 : 10);
        EXPECT_EQ(count("ao_all_amuletupgrade_tracked") > 0, !owned);
        EXPECT_EQ(count("ao_air_postertip") > 0, owned);
    }
}

TEST_F(pickups, the_first_sword_is_equipped_shown_and_saved) {
    EXPECT_TRUE(send_tutorial_sword(game(), player().position() + aside));
    EXPECT_FALSE(send_tutorial_sword(game(), player().position()));
    ASSERT_TRUE(until([&] { return data().concepts.active_index == concept_kind::swords; }, 60));
    EXPECT_THAT(texts(), HasSubstr("New Concept: Idea of Swords!"));
    EXPECT_THAT(texts(), HasSubstr("Swords ------------------- [Lv.1]"));
    EXPECT_NEAR(frames_until_none("ao_pickup_parent"), 11 + 600 + 1, 1);

    const records before = data();
    data().init_items();
    data().init_player();
    game().load_slot();
    EXPECT_EQ(data().items, before.items);
    EXPECT_EQ(data().equipment, before.equipment);
    EXPECT_EQ(data().concepts.active_slot, concept_kind::swords);
    EXPECT_FALSE(send_tutorial_sword(game(), player().position()));
}

TEST_F(pickups, a_full_vault_leaves_an_item_lying_until_there_is_room) {
    item_list& socks = data().items.equipment[item_kind::feet];
    while (socks.add({})) {
    }
    send_item(world(), item_kind::feet, player().position() + aside);
    frames(100);
    EXPECT_THAT(texts(), Not(HasSubstr("Socks")));

    socks.remove(5);
    frames(10);
    EXPECT_TRUE(socks.full());
    EXPECT_EQ(data().items.unviewed[item_kind::feet], 1);
    EXPECT_THAT(texts(), HasSubstr("Socks"));
}

TEST_F(pickups, experience_raises_the_level_and_tells_of_it) {
    grant_experience(game(), 99);
    EXPECT_EQ(count("ui_gui_rankuptext"), 0);
    grant_experience(game(), 1);
    EXPECT_TRUE(until(
        [&] {
            return texts().find("Level 2! Your attribute points have been distributed.") != std::string::npos;
        },
        300));
    game().load_slot();
    EXPECT_EQ(stats().player_attribute[attribute::intelligence], 3);
}

TEST_F(pickups, a_quick_switch_drops_the_charge_and_swaps_the_bonuses) {
    item_record gale;
    gale.item_qualitylevel = 9;
    gale.item_stattype = attribute::agility;
    data().items.equipment[item_kind::wind].add(gale);
    data().common.charge_counter = 30;

    rotate_concept(game(), rotation::backward);
    EXPECT_EQ(data().concepts.active_level, 0);
    EXPECT_EQ(data().total(attribute::agility), 9);
    EXPECT_EQ(data().common.charge_counter, 0);
    EXPECT_EQ(first("ui_gui_splatteranchored")->image_index, index_of(concept_kind::wind));
}

TEST_F(pickups, a_first_amulet_is_worn_at_once_and_its_card_is_the_shorter_one) {
    ASSERT_TRUE(data().items.equipment[item_kind::neck].empty());
    send_item(world(), item_kind::neck, player().position() + aside);
    ASSERT_TRUE(until([&] { return !data().items.equipment[item_kind::neck].empty(); }, 60));

    EXPECT_TRUE(stats().upgrade[apparel_slot::neck]);
    EXPECT_EQ(stats().equipped[apparel_slot::neck], apparel_look::plate);
    EXPECT_EQ(data().equipment.tier[item_kind::neck], 1);
    EXPECT_TRUE(data().items.equipment[item_kind::neck][0].item_viewed);
    EXPECT_EQ(data().items.unviewed[item_kind::neck], 0);
    EXPECT_THAT(texts(), HasSubstr("Dream Amulet ------------- [Lv.1]"));
    EXPECT_THAT(texts(), Not(HasSubstr("New Concept")));
    // Without style lines a plain find is read in half the time of a concept's.
    EXPECT_NEAR(frames_until_none("ao_pickup_parent"), 11 + 300 + 1, 1);
}

TEST_F(pickups, a_garment_keeps_the_name_it_was_found_under) {
    send_item(world(), item_kind::head, player().position() + aside);
    stats().upgrade[apparel_slot::head] = true;
    ASSERT_TRUE(until([&] { return data().items.equipment[item_kind::head].size() == 2; }, 60));
    EXPECT_THAT(texts(), HasSubstr("Nightcap ----------------- [Lv.1]"));
    EXPECT_THAT(texts(), Not(HasSubstr("Dream Nightcap")));

    send_item(world(), item_kind::head, player().position() + aside);
    frames(60);
    EXPECT_THAT(texts(), HasSubstr("Dream Nightcap ----------- [Lv.1]"));
}

} // namespace
} // namespace nilo
