/*
 * Casts thoughts on a test stage and checks their cost, duration, mastery and the objects they
 * create. A cast is made by holding y for a fixed number of frames, after which the tests read the
 * records and count instances by kind. In the buff values used here, anything below 100 is
 * progress, a running buff has 100 added, and mastery is reached at 100, so 200 is mastered and
 * switched on.
 */
#include "game/player/stage.h"
#include "game/progression/equipment.h"
#include "game/thoughts/spells.h"
#include "runtime/numbers.h"

#include <gmock/gmock.h>

namespace nilo::testing {
namespace {

using ::testing::ElementsAre;

class thoughts : public stage {
protected:
    /// Runs up to and including the frame of the cast.
    void cast(thought which, double mana = 500) {
        stats().player_currentspell = which;
        stats().player_currentmp = mana;
        mods_mastery(data());
        frames();
        hold(button::y);
        frames(36);
        release(button::y);
    }

    /// Collects `stars` with room for three orbs, and lets the orbs grow out to their orbit.
    std::vector<rt::instance*> orbit_stars(int stars) {
        mind.buff[thought::satellite] = 200;
        bonuses.bonus_satelliteorb = 3;
        // Stars beyond the third add no orb, as the test with four of them shows.
        for (int star = 0; star < stars; ++star) orbit_collected_star(game());
        frames(60);
        return all("pa_tho_satellitestar");
    }

    // Gathers pointers in the order in which the world lists the instances. Tests rely on that
    // order when they index beams and orbs.
    std::vector<rt::instance*> all(std::string_view kind) {
        std::vector<rt::instance*> found;
        for (rt::instance& each : world().all(kind_named(kind))) found.push_back(&each);
        return found;
    }

    // References into the live game data, so writing through them sets up the very records that
    // the cast reads.
    thoughts_record& mind = data().thoughts;
    equipment_record& bonuses = data().equipment;
};

TEST_F(thoughts, a_cast_takes_exactly_its_cost_or_names_what_is_lacking) {
    // The cost is 20, so 7.6 is lacking and the message rounds it up to 8.
    cast(thought::satellite, 12.4);
    EXPECT_TRUE(shows("I need 8 more MP to do that!"));
    EXPECT_EQ(mind.buff[thought::satellite], 0);

    cast(thought::satellite, 20);
    EXPECT_EQ(stats().player_currentmp, 0);
    // The 5 gained by the cast, plus 100 because the buff is running.
    EXPECT_EQ(mind.buff[thought::satellite], 105);
}

TEST_F(thoughts, a_buff_lasts_by_resolve_and_keeps_its_progress) {
    stats().player_attribute[attribute::resolve] = 10;
    cast(thought::weakness);
    // When the buff ends, the 100 goes and the progress of 5 stays. Ten points of resolve add a
    // fifth to the 1800 frames.
    EXPECT_EQ(frames_until([&] { return mind.buff[thought::weakness] == 5; }), 1800 + 360);
}

TEST_F(thoughts, a_mastered_buff_is_toggled_for_free) {
    // One cast short of mastery: the 5 it adds makes 100.
    mind.buff[thought::eclipse] = 95;
    cast(thought::eclipse);
    EXPECT_EQ(mind.active_cost, -1);
    EXPECT_EQ(count("ui_gui_rankuptext"), 1);

    cast(thought::eclipse, 0);
    EXPECT_EQ(mind.buff[thought::eclipse], 100);
    EXPECT_TRUE(shows("Think I'll clear my mind."));
    cast(thought::eclipse, 0);
    EXPECT_EQ(mind.buff[thought::eclipse], 200);
    EXPECT_EQ(stats().player_currentmp, 0);
}

TEST_F(thoughts, a_kill_heals_for_five_seconds_but_only_for_one_once_mastered) {
    stats().player_attribute[attribute::mastery] = 10;
    // The ten points of health over 300 frames come to 2 a second, which is also what the single
    // second of the mastered buff gives.
    for (const auto& [buff, healed] : {std::pair{105, 10}, {200, 2}}) {
        mind.buff[thought::notreal] = buff;
        player().buff_duration[thought::notreal] = 1800;
        player().notreal_cooldown = 300;
        stats().player_currenthp = 50;
        // Outlasts the cooldown of 300, so the healing is over when health is compared.
        frames(400);
        EXPECT_NEAR(stats().player_currenthp, 50 + healed, 1e-9);
    }
}

TEST_F(thoughts, only_a_kill_without_thought_splits_but_any_kill_heals) {
    mind.buff[thought::splitter] = mind.buff[thought::notreal] = 200;
    bonuses.bonus_splitterchance = 100;
    common().charge_counter = 0; // A punch, not a shout all round.
    // The punch reaches the post in front, and the one behind is left for the splitter. Two kills
    // but a single splitter show that the splitter's own kill made no other.
    place_post(start + rt::vec2{30, 0}).hp_current = 1;
    place_post(start + rt::vec2{-60, 0}).hp_current = 1;
    press(button::x);
    frames(25);
    EXPECT_EQ(count("pa_tho_starsplitter"), 1);
    EXPECT_EQ(common().enemy_defeated, 2);
    EXPECT_GT(player().notreal_cooldown, 240);
}

TEST_F(thoughts, a_recast_lengthens_the_aura_and_may_raise_its_level) {
    cast(thought::dreamer);
    const int left = first("pa_tho_iamthedreamer")->timers[0];
    // One short of the next level, so the second cast raises it.
    mind.exp[thought::dreamer] = 19;
    cast(thought::dreamer);
    EXPECT_EQ(count("pa_tho_iamthedreamer"), 1);
    // The aura kept running during the 37 frames of the second cast, which then added 180.
    EXPECT_EQ(first("pa_tho_iamthedreamer")->timers[0], left - 37 + 180);
    EXPECT_TRUE(shows("I am the dreamer! Lvl 1!"));
}

TEST_F(thoughts, the_bubble_and_the_tablet_show_for_their_own_times) {
    // Counted from the frame of the cast, whose end-step is the bubble's first.
    cast(thought::dreamer, 0);
    EXPECT_EQ(frames_until([&] { return count("ao_all_thoughtbubble") == 0; }), 75);

    cast(thought::dreamer);
    EXPECT_EQ(count("ao_all_thoughtbubble"), 1);
    const rt::instance& tablet = *first("ui_gui_splatteranchored");
    EXPECT_EQ(tablet.image_index, index_of(thought::dreamer));
    // Whole for 30 frames, then fading over 17, and gone a second after.
    frames(29);
    EXPECT_EQ(tablet.alpha, 1);
    frames(17);
    EXPECT_TRUE(tablet.visible);
    frames();
    EXPECT_FALSE(tablet.visible);
    EXPECT_EQ(tablet.alpha, 0);
    EXPECT_EQ(frames_until([&] { return count("ui_gui_splatteranchored") == 0; }), 60);
}

TEST_F(thoughts, beams_fan_out_and_follow_a_turn) {
    // Two extra beams besides the thought's own make three, ten degrees apart, with the middle one
    // at index 1.
    bonuses.bonus_thoughtproj = 2;
    cast(thought::cosmic);
    const auto beams = all("pa_tho_cosmicbeam_projectile");
    ASSERT_EQ(beams.size(), 3U);
    EXPECT_LT(beams[1]->angle, 0);
    EXPECT_DOUBLE_EQ(beams[2]->angle - beams[0]->angle, 20);

    press(button::left);
    frames(30);
    EXPECT_LT(beams[0]->scale.x, 0);
    EXPECT_EQ(beams[0]->scale.y, 1);
    EXPECT_EQ(beams[0]->x, player().x - 20);
}

TEST_F(thoughts, a_spell_hits_again_and_its_kill_feeds_its_thought) {
    stats().player_attribute[attribute::agility] = -20; // No chance of a critical hit.
    post& foe = place_post(start + rt::vec2{60, 0});
    foe.hp_current = 20;
    cast(thought::cosmic);
    EXPECT_EQ(foe.hp_current, 13);
    // At 7 a hit one more would leave 6, so the foe has to be struck at least twice in these
    // frames.
    frames(45);
    EXPECT_EQ(mind.exp[thought::cosmic], 2);
}

TEST_F(thoughts, satellites_spread_evenly_and_break_on_harmful_enemies_only) {
    const auto orbs = orbit_stars(4);
    ASSERT_EQ(orbs.size(), 3U);
    for (std::size_t orb = 0; orb < orbs.size(); ++orb)
        EXPECT_NEAR(rt::distance(orbs[orb]->position(), orbs[(orb + 1) % 3]->position()), 86.6, 1.5);

    post& foe = place_post(start + rt::vec2{50, 0});
    // One whole turn, so the orbs pass the post and hurt it. They survive because it deals no
    // damage yet.
    frames(90);
    EXPECT_LT(foe.hp_current, foe.hp_max);
    EXPECT_EQ(count("pa_tho_satellitestar"), 3);
    foe.player_damage = 1;
    frames(120);
    EXPECT_EQ(count("pa_tho_satellitestar"), 0);
}

TEST_F(thoughts, when_an_orb_goes_the_others_spread_again_and_the_first_keeps_its_place) {
    const auto orbs = orbit_stars(3);
    post& foe = place_post(start + rt::vec2{75, 0});
    foe.player_damage = 1;
    frames_until(
        [&] { return std::ranges::any_of(orbs, [](const rt::instance* orb) { return orb->alpha < 1; }); });
    // Removed as soon as one orb starts to fade, before the other two can come round and break on
    // it as well.
    foe.destroy();

    std::vector<const rt::instance*> kept;
    std::ranges::copy_if(orbs, std::back_inserter(kept),
                         [](const rt::instance* orb) { return orb->alpha == 1; });
    ASSERT_EQ(kept.size(), 2U);
    const rt::vec2 first_place = kept[0]->position() - player().position();
    frames(90); // One whole turn.
    EXPECT_EQ(count("pa_tho_satellitestar"), 2);
    // Compared exactly after a full turn: had the first orb moved to make room, it would be
    // elsewhere. The other one takes the opposite side, 100 away across the circle.
    EXPECT_EQ(kept[0]->position() - player().position(), first_place);
    EXPECT_NEAR(rt::distance(kept[0]->position(), kept[1]->position()), 100, 1.5);
}

TEST_F(thoughts, a_shooting_star_brings_its_bonus_stars_only_while_the_buff_is_on) {
    bonuses.bonus_shootingproj = 2;
    // Called with the buff off, this must bring nothing; the single star and its two bonus stars
    // counted below belong to the second call.
    call_shooting_star(game(), start);
    mind.buff[thought::shooting] = 200;
    call_shooting_star(game(), start);
    frames(30);
    EXPECT_THAT((std::array{count("pa_tho_shootingstar"), count("pa_tho_shootingbonus")}), ElementsAre(1, 2));
}

} // namespace
} // namespace nilo::testing
