/*
 * Drives the shared enemy frame with a bare dummy walker and a bare attack, both built from small
 * rows that switch on one behaviour at a time. A test makes a dummy, lays an attack over it and
 * runs frames one by one, since a kill is spread over several: the blow lands in one, the rewards
 * are paid in the next, and removal follows. Results are read from the dummy's own fields, the
 * player's stats, the floating texts and the spawn map, which remembers tracked enemies after they
 * are gone.
 */
#include "game/attacks/attack.h"
#include "game/enemies/drop_table.h"
#include "game/enemies/walker.h"
#include "game/player/stage.h"
#include "game/rules/thought_rules.h"
#include "ids/art_world.h"

#include <gmock/gmock.h>

#include <cmath>

namespace nilo::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr rt::sprite_id square = spr::ao_all_crate;
// The flag at the end makes an enemy tracked, so that its end leaves a mark in the spawn map; the
// summoned variant leaves none.
constexpr enemy_variant placed{{"dummy_tracked", &large_enemies}, true};
constexpr enemy_variant summoned{{"dummy_untracked", &large_enemies}, false};
// Its parent kind is not large_enemies, so sweep_large_enemies passes it by.
constexpr enemy_variant limb{{"dummy_part", &keep_aerials_enemies}, true};

// Pays 5 experience before multipliers, is weak to air, and is thrown at speed 4 with a hop of -6
// when knocked back. Item drops are off, so that nothing random joins the scene.
constexpr enemy_row plain_row{.sprite = square,
                              .cr_value = 5,
                              .ele_weakness = element::air,
                              .held = {{{0, 1}}},
                              .pushable = true,
                              .reaction = {.hop = -6, .speed = 4, .plain = reaction_rule::shove::away},
                              .item_drops = false};
// Hits on this row are passed on in part to whatever bearer() returns, and its own end pays no
// experience.
constexpr enemy_row part_row{.sprite = square,
                             .ele_weakness = element::air,
                             .hits = hits::boss_part,
                             .experience = false,
                             .item_drops = false};
constexpr enemy_row pit_row{.sprite = square, .cr_value = 5, .dies_in_pits = true, .item_drops = false};
constexpr enemy_row bag_row{.sprite = square, .hits = hits::kicking_bag};

// A walker with its hooks open to the tests: each public field below steers or records one of the
// overrides.
class dummy final : public walker {
public:
    dummy(const enemy_row& row, const enemy_variant& variant) : walker(row, variant) {}

    // By default it bears its own hits; pointing this at another dummy turns it into a part of
    // that one.
    enemy* head = this;
    bool falls = false;
    // Raising this keeps a dead dummy in the world for longer, which lets a test try to kill it or
    // pay for it a second time.
    int frames_to_linger = 1;
    int killing_blows = 0;

private:
    // Without falls it hangs in the air where it was made, so attacks laid at the same spot keep
    // touching it.
    void act() override {
        if (falls) fall();
    }
    enemy* bearer() override { return head; }
    void on_killing_blow() override { ++killing_blows; }
    void on_death() override {
        // The walker's own death runs first, and only then is the removal scheduled.
        walker::on_death();
        remove_after(frames_to_linger);
    }
};

class poke final : public attack {
public:
    static constexpr rt::kind class_kind{"poke", &attack::class_kind};
    using attack::forget_hits;

    int credits = 0;

private:
    // Counts the kills credited to this very attack, which tells apart two attacks that land in
    // the same frame.
    void on_kill_credit() override { ++credits; }
};

class enemy_frame : public stage {
protected:
    // In mid-air, 150 above the start and 200 to its right.
    static constexpr rt::vec2 spot = start + rt::vec2{200, -150};

    // The critical roll is then always 1.5.
    enemy_frame() {
        // The bonuses are cleared so that agility stays at exactly 80. The factor of 1.5 runs
        // through the numbers below: a strike of 3 takes 4.5.
        stats().player_attribute[attribute::agility] = 80;
        data().equipment.bonus_attribute.fill(0);
    }

    dummy& make(const enemy_row& row = plain_row, const enemy_variant& variant = placed, rt::vec2 at = spot) {
        dummy& made = world().create<dummy>(at, 900, row, variant);
        // Woken by hand, so that it can be hit from the first frame; tests of sleepers set the
        // flag back.
        made.asleep = false;
        return made;
    }
    // Only creates the attack. It lands when the test next runs a frame, and it stays in place
    // until it is destroyed.
    poke& strike(double damage, element affinity = element::phy, rt::vec2 at = spot) {
        poke& made = world().create<poke>(at, attack_depth);
        made.sprite = square;
        made.base_damage = damage;
        made.ele_affinity = affinity;
        return made;
    }
    common_record& common() { return data().common; }
};

TEST_F(enemy_frame, an_attack_hits_once_until_its_list_is_cleared) {
    dummy& target = make();
    poke& blow = strike(3);
    frames(5);
    // 40 - 3 * 1.5, taken once although the attack lay over the target for five frames.
    EXPECT_EQ(target.hp_current, 35.5);
    EXPECT_EQ(target.timers[enemy::flinch_timer], 11);
    EXPECT_EQ(target.run_speed, 6) << "shoved from behind";
    EXPECT_THAT(texts(), HasSubstr("5!"));

    // With its list cleared, the same attack may hit the same target again, this time on its
    // weakness.
    blow.forget_hits();
    blow.ele_affinity = element::air;
    blow.charge_steal = 0.5;
    blow.charge_type = steal_kind::stars;
    frames();
    // The second hit takes 3 * 1.5 for the critical and * 1.5 for the weakness, which is 6.75;
    // half of that is stolen as stars.
    EXPECT_EQ(target.hp_current, 35.5 - 6.75);
    EXPECT_EQ(stats().player_stars, 6.75 / 2);
    EXPECT_TRUE(blow.knockback && target.knockback);
    EXPECT_EQ((rt::vec2{target.run_speed, target.jump_speed}), (rt::vec2{4, -6}));
    EXPECT_EQ(target.facing(), -1);
}

TEST_F(enemy_frame, a_sleeper_out_of_view_is_not_even_registered) {
    // 100 past the right edge of the view.
    const rt::vec2 far{common().view_x + common().game_width + 100, spot.y};
    dummy& target = make(plain_row, placed, far);
    target.asleep = true;
    poke& blow = strike(2, element::phy, far);
    frames(3);
    EXPECT_EQ(target.hp_current, 40);

    // The misses out of view did not put the target on the attack's list, so the same attack still
    // lands here: 40 - 2 * 1.5 = 37.
    target.move_to(spot);
    blow.move_to(spot);
    frames();
    EXPECT_EQ(target.hp_current, 37);
    EXPECT_FALSE(target.asleep);
}

TEST_F(enemy_frame, blocked_hits_show_one_miss_at_a_time) {
    dummy& target = make();
    target.invulnerable = true;
    strike(5);
    strike(5);
    frames();
    EXPECT_EQ(count("ui_gui_largefloatingtext"), 1);
    EXPECT_THAT(texts(), HasSubstr("MISS"));
    // Each attack had already counted the blocked hit as its one hit, so ending the
    // invulnerability does not let them in.
    target.invulnerable = false;
    frames();
    EXPECT_EQ(target.hp_current, 40) << "both attacks are spent";
}

TEST_F(enemy_frame, a_kill_pays_once_and_keeps_a_tracked_enemy_away) {
    // The base rate and the bonus are added: 5 * (1.5 + 0.5) = 10.
    common().base_ratexp = 1.5;
    data().equipment.bonus_xpgain = 0.5;
    data().thoughts.buff[thought::notreal] = buff_unconscious_on;
    const rt::instance_id id = make().id();
    poke& first = strike(100);
    // Either attack would be enough to kill, and both land in the same frame; only the first is
    // credited.
    poke& second = strike(100);
    // Three single frames follow the kill: the blow lands, then the death pays, then the enemy is
    // removed and marked as gone.
    frames();
    EXPECT_EQ(common().enemy_defeated, 0);
    frames();
    EXPECT_EQ(common().enemy_defeated, 1);
    EXPECT_EQ(stats().player_totalxp, 10);
    EXPECT_GT(player().notreal_cooldown, 290);
    EXPECT_EQ(first.credits, 1);
    EXPECT_EQ(second.credits, 0);
    EXPECT_NE(world().find(id), nullptr);
    frames();
    EXPECT_EQ(world().find(id), nullptr);
    EXPECT_EQ(common().map_enemies.mark(id), spawn_map::gone);
}

// It is removed the frame after its rewards; a room left in between must not bring it back to pay again.
TEST_F(enemy_frame, a_tracked_enemy_that_has_paid_stays_gone_when_the_room_ends_before_its_removal) {
    const rt::instance_id id = make().id();
    strike(100);
    frames_until([&] { return common().enemy_defeated == 1; });
    // If it were already removed, leaving the room would no longer fall into the gap under test.
    ASSERT_NE(world().find(id), nullptr);
    room(rm::fir_a_00_00, start);
    EXPECT_EQ(common().map_enemies.mark(id), spawn_map::gone);
}

// The killing blow lands a frame before the death pays; a room left in between must not take the kill away.
TEST_F(enemy_frame, a_tracked_enemy_struck_down_as_the_room_ends_dies_and_pays_before_it_goes) {
    common().base_ratexp = 1.5;
    data().equipment.bonus_xpgain = 0.5;
    const rt::instance_id id = make().id();
    strike(100);
    frames();
    ASSERT_EQ(common().enemy_defeated, 0);
    // Leaving the room completes the death that is still owed, and pays for it at once.
    room(rm::fir_a_00_00, start);
    EXPECT_EQ(common().enemy_defeated, 1);
    EXPECT_EQ(stats().player_totalxp, 10);
    EXPECT_EQ(common().map_enemies.mark(id), spawn_map::gone);
    // A few frames in the new room show that the same kill is not paid for again.
    frames(3);
    EXPECT_EQ(common().enemy_defeated, 1);
}

TEST_F(enemy_frame, a_pit_kills_only_walkers_and_pays_once_like_a_blow) {
    common().base_ratexp = 1;
    spawn("ao_all_pitfall", spot);
    // It lingers over the pit for 10 of the 20 frames, so a pit that killed it anew each frame
    // would pay more than once.
    make(pit_row).frames_to_linger = 10;
    const dummy& flying = make();
    frames(20);
    EXPECT_EQ(common().enemy_defeated, 1);
    EXPECT_EQ(stats().player_totalxp, 5);
    // The one left is the flying dummy, whose row does not set dies_in_pits though it hangs at the
    // same spot.
    EXPECT_EQ(world().count<enemy>(), 1);
    EXPECT_EQ(flying.hp_current, flying.hp_max);
}

TEST_F(enemy_frame, a_kick_symbol_gives_steal_but_no_credit_and_a_crate_neither) {
    // The stars add up over both rounds, so the crate, which gives none, must come first. The
    // symbol then gives 100 * 1.5 = 150 at a full steal.
    for (const auto& [kind, stars] :
         {std::pair{"ao_all_crate_tracked", 0}, {"ao_bed_kicksymbol_tracked", 150}}) {
        const rt::instance_id id = spawn(kind, spot).id();
        poke& blow = strike(100);
        blow.charge_steal = 1;
        blow.charge_type = steal_kind::stars;
        frames(3);
        EXPECT_EQ(world().find(id), nullptr) << kind;
        EXPECT_EQ(stats().player_stars, stars) << kind;
        EXPECT_EQ(blow.credits, 0) << kind;
        // Left in place, it would strike the next round's target as well.
        blow.destroy();
    }
}

TEST_F(enemy_frame, drops_come_at_their_odds) {
    stats().player_score = 60;
    data().equipment.bonus_droprates = 40;
    const std::pair<std::string_view, double> chances_in_99[]{{"ao_all_minorawareness_untracked", 12},
                                                              {"ao_all_majorawareness_untracked", 5},
                                                              {"ao_pickup_parent", 25},
                                                              {"ao_all_life_combat_untracked", 2},
                                                              {"ao_all_rainboworb_untracked", 1},
                                                              {"ui_gui_starfountain", 60}};
    constexpr int hundreds = 200;
    // 19800 rolls give 200 times each chance in 99. For a chance of 12 that is 2400 drops, and the
    // margin of three square roots is about 147 either way.
    for (int roll = 0; roll < 99 * hundreds; ++roll) enemy_drop_table(game(), spot, 2, "air");
    for (const auto& [kind, chance] : chances_in_99)
        EXPECT_NEAR(count(kind), chance * hundreds, 3 * std::sqrt(chance * hundreds)) << kind;
}

TEST_F(enemy_frame, punching_leads_all_the_way_to_a_level_and_a_saved_weapon) {
    // One point of base health and harmless, so that the dreamer can punch down one after another
    // without being hurt.
    static constexpr enemy_row carrier_row{
        .sprite = square, .hp_base = 1, .ele_type = "air", .arms = {.harmful = false}};
    stats().player_score = 100;
    hold(button::x);
    const auto armed = [this] { return data().concepts.active_slot == concept_kind::wind; };
    // Stops as soon as both goals are met; the limit of 2000 victims only keeps a run without luck
    // from going on for good.
    for (int victim = 0; victim < 2000 && !(armed() && stats().player_level > 1); ++victim) {
        // Within reach of the punches, unlike the usual spot in the air.
        const rt::instance_id id = make(carrier_row, placed, start + rt::vec2{20, 0}).id();
        frames_until([&] { return !world().find(id); });
    }

    // Player and items are wiped in memory before the slot is loaded, so whatever is found
    // afterwards must have come from the save.
    data().init_player();
    data().init_items();
    game().load_slot();
    EXPECT_TRUE(armed());
    EXPECT_GT(stats().player_level, 1);
    EXPECT_FALSE(data().items.equipment[item_kind::wind].empty());
    EXPECT_GT(data().equipment.tier[item_kind::wind], 0);
}

TEST_F(enemy_frame, a_sweep_takes_large_enemies_and_none_twice) {
    // Dead after the first sweep, it stays for 200 frames, so the two later sweeps find it still
    // there and must not kill it again.
    make().frames_to_linger = 200;
    const dummy& part = make(part_row, limb);
    for (int sweep = 0; sweep < 3; ++sweep) {
        sweep_large_enemies(world());
        frames(5);
    }
    EXPECT_EQ(common().enemy_defeated, 1);
    EXPECT_EQ(stats().player_totalxp, 5);
    EXPECT_FALSE(part.dying());
}

TEST_F(enemy_frame, parts_pass_a_share_to_their_head_and_only_one_lands_the_kill) {
    // Kept 200 above the parts, away from the attacks, so that what it loses comes through them.
    dummy& head = make(plain_row, placed, spot + rt::vec2{0, -200});
    dummy* parts[]{&make(part_row, limb), &make(part_row, limb)};
    for (dummy* part : parts) part->head = &head;

    strike(100);
    frames();
    // Each part passes on a tenth of its 100 * 1.5, which is 15; two parts bring the head from 40
    // to 10. The share is not shown as a text of its own.
    EXPECT_EQ(head.hp_current, 10);
    EXPECT_THAT(texts(), Not(HasSubstr("15!")));
    // On the weakness a single share is 22.5, more than the 10 left. The first part therefore
    // lands the kill, and the second finds the head already beaten.
    strike(100, element::air);
    frames();
    EXPECT_EQ(head.killing_blows, 1);
    EXPECT_TRUE(head.dying() && parts[0]->dying());
    EXPECT_FALSE(parts[1]->dying());
}

TEST_F(enemy_frame, a_bag_goes_on_taking_hits_when_empty) {
    const dummy& bag = make(bag_row);
    strike(100);
    poke& second = strike(100);
    frames(3);
    EXPECT_EQ(bag.hp_current, 0);
    // The second hit still shows its number, though the first had already emptied the bag.
    EXPECT_EQ(count("ui_gui_largefloatingtext"), 2);
    EXPECT_FALSE(bag.dying());
    EXPECT_EQ(second.credits, 0);
}

TEST_F(enemy_frame, a_summoned_enemy_scales_fades_in_and_leaves_no_mark) {
    common().enemy_level = 5;
    common().enemy_growth = 0.5;
    dummy& target = make(plain_row, summoned);
    EXPECT_EQ(target.hp_max, 290);
    // The fade is complete after 25 frames, but only the frame after that makes it attackable and
    // harmful.
    frames(25);
    EXPECT_EQ(target.alpha, 1);
    EXPECT_EQ(target.player_damage, 0);
    EXPECT_FALSE(target.attackable);
    frames();
    EXPECT_TRUE(target.attackable);
    EXPECT_NEAR(target.player_damage, 55, 2);

    const rt::instance_id id = target.id();
    target.destroy();
    EXPECT_FALSE(common().map_enemies.mark(id));
}

TEST_F(enemy_frame, two_at_one_point_drift_apart_each_along_its_own_axes) {
    // A copy of the plain row with one field changed, built at compile time.
    constexpr enemy_row sideways_row = [] {
        enemy_row row = plain_row;
        row.pushed = push_axes::sideways;
        return row;
    }();
    // The first to move pushes itself left and up; the other then finds it there. One that only goes sideways
    // stays level, so the other finds it level, and goes up.
    struct drift {
        const enemy_row* first;
        rt::vec2 first_drift;
        rt::vec2 second_drift;
    };
    const drift cases[] = {{&plain_row, {-3, -3}, {3, 3}}, {&sideways_row, {-3, 0}, {3, -3}}};
    for (const drift& each : cases) {
        dummy& older = make(*each.first);
        dummy& younger = make(plain_row);
        frames(3);
        EXPECT_EQ(older.position(), spot + each.first_drift);
        EXPECT_EQ(younger.position(), spot + each.second_drift);
        // Both are removed so that the next pair starts at a point with nothing else on it.
        older.destroy();
        younger.destroy();
    }
}

TEST_F(enemy_frame, a_gate_carries_an_enemys_anchor_as_far_as_the_enemy) {
    dummy& carried = make();
    EXPECT_EQ(carried.anchor, spot);
    carried.carry({-1920, 64});
    EXPECT_EQ(carried.anchor, spot + (rt::vec2{-1920, 64}));
    EXPECT_EQ(carried.anchor, carried.position());
}

TEST_F(enemy_frame, a_tracked_enemy_that_keeps_phases_leaves_its_own_mark_of_being_gone) {
    // The last value of the variant is the mark it leaves, in place of spawn_map::gone. Even a
    // plain destroy, without a killing blow, leaves it.
    constexpr int killed_phase = 2;
    constexpr enemy_variant phased{{"dummy_tracked", &large_enemies}, true, killed_phase};
    dummy& target = make(plain_row, phased);
    const rt::instance_id id = target.id();
    target.destroy();
    EXPECT_EQ(common().map_enemies.mark(id), killed_phase);
}

TEST_F(enemy_frame, a_sweep_passes_by_one_whose_removal_is_under_way) {
    dummy& lingering = make();
    // Puts the dummy straight into the state of being removed, without a death that would pay.
    lingering.timers.arm(enemy::removal_timer, 50);
    sweep_large_enemies(world());
    frames(5);
    EXPECT_EQ(common().enemy_defeated, 0);
    EXPECT_EQ(stats().player_totalxp, 0);
}

TEST_F(enemy_frame, a_walker_stands_still_while_paused_and_then_settles_on_the_floor) {
    dummy& target = make();
    // Given every reason to move, plus a running timer, so that the 30 paused frames would show
    // any of them going on.
    target.falls = target.knockback = true;
    target.timers.arm(0, 10);
    common().enemy_paused = true;
    frames(30);
    EXPECT_EQ(target.position(), spot);
    EXPECT_EQ(target.timers[0], 10);

    common().enemy_paused = false;
    frames(90);
    // The row of pixels just below its body is the first of the floor; landing has also ended the
    // knockback.
    EXPECT_EQ(target.y + target.body.bottom_bb + 1, floor_y);
    EXPECT_FALSE(target.knockback);
}

} // namespace
} // namespace nilo::testing
