/*
 * Plays attacks frame by frame on a test stage and checks what they do to the targets, the dreamer
 * and the concept in use. A test sets equipment and levels, presses a button with a given charge,
 * and steps the world to the frame in question. Charges under 20 give basic attacks, 20 a charged
 * one, and 40 a special one that can leave a buff. Frame counts are exact and often start where
 * the last wait stopped, so a step added between two waits shifts what comes after it.
 */
#include "game/attacks/arena.h"
#include "game/attacks/concept_key.h"
#include "game/attacks/families.h"
#include "game/attacks/stacking_buff.h"
#include "game/attacks/wind_shots.h"
#include "game/presentation/rankup_banner.h"

#include <gmock/gmock.h>

namespace nilo::testing {
namespace {

class attacks : public arena {
protected:
    // Moving up by 400 puts the dreamer in the air, and the 8 frames let the game notice before a
    // kick is pressed.
    void lift_player() {
        stats().upgrade[apparel_slot::feet] = true;
        player().y -= 400;
        frames(8);
    }
};

TEST_F(attacks, a_one_two_punch_goes_through_its_stages_and_hits_twice) {
    post& target = place_post(start + rt::vec2{50, 0});
    press_with_charge(19.9);
    const attack* punch = first("pa_phy_emptiness_level_1");
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(punch->position(), start + player().pose.arm_offset + (rt::vec2{32, -13}));
    EXPECT_EQ(punch->flinch_time, 78);
    // The waits follow on: 7 frames to the punch and 5 more to the next picture make 12.
    EXPECT_EQ(frames_until([&] { return punch->sprite == spr::pa_phy_emptiness_punch; }), 7);
    EXPECT_EQ(frames_until([&] { return punch->sprite == spr::pa_phy_emptiness_aoe; }), 5);
    EXPECT_TRUE(player().pose.right_arm.attacking);
    EXPECT_EQ(hits_on(target, 60), 2);
    EXPECT_EQ(world().count<attack>(), 0);
}

TEST_F(attacks, the_second_punch_starts_at_its_facing_depth_then_is_held_beside_the_dreamer) {
    // Facing left, the punch is made at depth 600 and moved to 500 a frame later; facing right,
    // both are 300.
    for (const auto& [facing, at_start, held] : {std::tuple{1, 300, 300}, {-1, 600, 500}}) {
        player().anim_dir = facing;
        press_with_charge(19.9);
        frames_until([&] { return first("pa_phy_emptiness_level_0") != nullptr; });
        const attack* second = first("pa_phy_emptiness_level_0");
        EXPECT_EQ(second->depth, at_start) << facing;
        frames();
        EXPECT_EQ(second->depth, held) << facing;
        // The old punches must be gone before the next turn, as first would find them again.
        frames(60);
    }
}

TEST_F(attacks, ki_mastery_strengthens_its_own_press_decays_by_stacks_and_ends_with_the_room) {
    wield(concept_kind::emptiness, 4);
    press_with_charge(40);
    EXPECT_GE(first("pa_phy_emptiness_level_3")->base_damage, 24);
    frames(100);
    press_with_charge(40);
    // Two stacks are up. The first goes after 300 frames and the last after 600 more, so a lone
    // stack lasts twice as long as one of a pair.
    EXPECT_EQ(frames_until([&] { return common().damage_bonus == 10; }), 300);
    EXPECT_EQ(frames_until([&] { return common().damage_bonus == 0; }), 600);

    // The bonus has just run out, so a new one is needed; without it the zero after the room
    // change would prove nothing.
    press_with_charge(40);
    room(rm::fir_a_00_00, start);
    EXPECT_EQ(common().damage_bonus, 0);
}

TEST_F(attacks, a_fading_buff_is_revived_by_a_recast) {
    for (const concept_kind family : {concept_kind::wind, concept_kind::swords}) {
        wield(family, 4);
        press_with_charge(40);
        auto* buff = world().first<stacking_buff>();
        const rt::instance_id id = buff->id();
        // At 590 the buff is still at full strength and at 605 it is fading, so the stack's 600
        // frames end in between.
        frames(590);
        const double full_alpha = buff->alpha;
        frames(15);
        EXPECT_LT(buff->alpha, full_alpha);
        press_with_charge(40);
        frames(60);
        ASSERT_EQ(world().count<stacking_buff>(), 1);
        // The same id shows that the old buff came back and wasn't replaced by a new one.
        ASSERT_NE(world().find(id), nullptr);
        EXPECT_EQ(buff->buff_stacks, 1);
        EXPECT_EQ(buff->alpha, full_alpha);
        // The next concept has to begin without a buff, or first and the count would meet this
        // one.
        buff->destroy();
    }
}

// Its last fade step and the recast of a press fall in the same frame; the press has paid its charge.
TEST_F(attacks, a_recast_in_the_frame_that_its_fade_ends_still_revives_a_buff) {
    for (const concept_kind family :
         {concept_kind::wind, concept_kind::swords, concept_kind::light, concept_kind::cats}) {
        wield(family, 4);
        press_with_charge(40);
        auto* buff = world().first<stacking_buff>();
        ASSERT_NE(buff, nullptr) << index_of(family);
        const rt::instance_id id = buff->id();
        frames(100);
        const double full_alpha = buff->alpha;
        // First the last stack runs out, then the fade does. The second wait stops in the frame in
        // which alpha reaches 0, while the buff still exists.
        frames_until([&] { return buff->buff_stacks <= 0; }, 1000);
        frames_until([&] { return buff->alpha <= 0; }, 100);
        press_with_charge(40);
        EXPECT_EQ(common().charge_counter, 0);
        frames();
        ASSERT_EQ(world().find(id), buff) << index_of(family);
        EXPECT_EQ(world().count<stacking_buff>(), 1);
        EXPECT_EQ(buff->buff_stacks, 1);
        EXPECT_EQ(buff->alpha, full_alpha);
        buff->destroy();
        frames(60);
    }
}

TEST_F(attacks, circling_swords_relay_a_press_one_after_another) {
    wield(concept_kind::swords, 4);
    worn().concept_supertime = 6000;
    for (int stack = 0; stack < 3; ++stack) {
        press_with_charge(40);
        frames(30);
    }
    frames(150);
    // The press comes from another concept, and the swords that are already circling answer it.
    wield(concept_kind::fire, 0);
    press_with_charge(0);
    std::vector<int> delays;
    // A count starts where the one before stopped, so the swords charge 23, 47 and 71 frames after
    // the press. A sword that charged out of turn would change its number.
    for (stacking_buff& sword : world().all<stacking_buff>())
        delays.push_back(frames_until([&] { return sword.sprite == spr::pa_nor_swords_charge; }));
    EXPECT_THAT(delays, ::testing::ElementsAre(23, 24, 24));
}

TEST_F(attacks, each_stage_of_a_held_combo_hits_once_and_poses_the_arm) {
    wield(concept_kind::swords, 0);
    post& target = place_post(start + rt::vec2{45, 0});
    common().charge_counter = 0;
    hold(button::x);
    // Three hits fall in the first 60 frames: two within 40 and the third in the next 20. A stage
    // that hit on several frames would raise the count.
    EXPECT_EQ(hits_on(target, 40), 2);
    EXPECT_EQ(player().pose.left_arm.pose, arm_pose::punch) << "the hand goes with the stab";
    EXPECT_EQ(hits_on(target, 20), 1);
    release(button::x);
    frames(16);
    EXPECT_EQ(arm_animation(player()), arm_pose::punch) << "the slash is over, and the stab is next";
    frames(30);
    EXPECT_EQ(count("pa_nor_swords_combo"), 0);
    EXPECT_EQ(arm_animation(player()), arm_pose::think);
}

TEST_F(attacks, a_held_combo_cuts_the_air_in_its_third_stage_only_from_the_first_level_and_at_a_fair_speed) {
    struct chain {
        int level;
        double attack_speed;
        // The pictures in the order in which they begin; a picture that stays is noted once.
        std::vector<int> stages;
        int waves;
    };
    const chain chains[] = {
        {0, 1.0 / 6, {1, 2, 1, 2, 1}, 0},
        {1, 1.0 / 6, {1, 2, 3, 1, 2}, 1},
        // Its beats go by so fast that none falls where the waves leave.
        {1, 1.5, {1, 2, 3, 1, 2}, 0},
    };
    for (const chain& each : chains) {
        wield(concept_kind::swords, each.level);
        worn().bonus_attackspeed = each.attack_speed;
        common().charge_counter = 0;
        hold(button::x);
        std::vector<int> stages;
        int waves = 0;
        // The loop ends as soon as the last expected stage begins, so waves are counted up to
        // there.
        while (stages.size() < each.stages.size()) {
            const int waves_before = count("pa_nor_swords_wave");
            frames();
            // Only a rise counts, so a wave that ends takes nothing off.
            waves += std::max(count("pa_nor_swords_wave") - waves_before, 0);
            const attack* combo = first("pa_nor_swords_combo");
            ASSERT_NE(combo, nullptr) << each.level << " at " << each.attack_speed;
            const int stage = combo->sprite == spr::pa_nor_swords_combo_1   ? 1
                              : combo->sprite == spr::pa_nor_swords_combo_2 ? 2
                                                                            : 3;
            if (stages.empty() || stages.back() != stage) stages.push_back(stage);
        }
        EXPECT_EQ(stages, each.stages) << each.level << " at " << each.attack_speed;
        EXPECT_EQ(waves, each.waves) << each.level << " at " << each.attack_speed;
        release(button::x);
        // A wave is gone after 70 frames, so the next chain starts on an empty stage.
        frames(120);
    }
}

TEST_F(attacks, a_charged_fan_starts_at_the_press_and_faces_as_the_dreamer_does_later) {
    wield(concept_kind::wind, 3);
    worn().concept_chargedproj = 3;
    // There is no path 99, so the shots stay where they are made and their places can be compared
    // after five frames.
    worn().concept_chargedmotion = 99;
    worn().concept_stealpercent = 0.25;
    press_with_charge(20);
    // These changes come after the press: the number of shots and the starting point must not
    // follow them, but the side the shots face must.
    worn().concept_chargedproj = 1;
    player().face(-1);
    player().x += 50;
    frames(5);

    // The shots start 140 from the dreamer and 10 degrees apart: 140 cos 10 = 137.87 and 140 sin
    // 10 = 24.31, negative in x because they face left.
    const rt::vec2 places[]{{-137.87, 24.31}, {-140, 0}, {-137.87, -24.31}};
    ASSERT_EQ(world().count(shots::cyclone_cannon.kind), 3);
    int number = 0;
    for (const projectile& shot : world().all<projectile>(shots::cyclone_cannon.kind)) {
        EXPECT_NEAR(shot.x - start.x, places[number].x, 0.01);
        EXPECT_NEAR(shot.y - start.y, places[number].y, 0.01);
        EXPECT_EQ(shot.angle, 10 - 10 * number++);
        EXPECT_TRUE(shot.knockback);
        EXPECT_EQ(shot.charge_steal, 0.25);
    }
    EXPECT_TRUE(world().sound().is_playing(snd::se_air_wind));
    // The shots last 180 frames, and their sound must not outlive them.
    frames(180);
    EXPECT_FALSE(world().sound().is_playing(snd::se_air_wind));
}

TEST_F(attacks, a_sword_throw_lets_go_where_its_swing_ends_with_the_tier_of_that_moment) {
    wield(concept_kind::swords, 2);
    worn().concept_chargedproj = 2;
    press_with_charge(20);
    const attack* windup = first("pa_nor_swords_charge");
    ASSERT_NE(windup, nullptr);
    EXPECT_EQ(windup->depth, 500) << "facing right, the sword is in the far hand";
    EXPECT_TRUE(windup->knockback);
    // The swing is under way, so the count of 2 is already fixed, while the level is read only at
    // the throw.
    worn().concept_chargedproj = 1;
    concepts().level[concept_kind::swords] = 3;

    rt::vec2 last_place;
    const int swing = frames_until([&] {
        // The swing is looked up afresh, because the windup is gone once its count is 0 and may
        // not be read then.
        if (count("pa_nor_swords_charge") == 0) return true;
        last_place = first("pa_nor_swords_charge")->position();
        return false;
    });
    EXPECT_GE(swing, 18);
    EXPECT_LE(swing, 20);
    EXPECT_EQ(count("pa_nor_swords_level_2"), 0);
    ASSERT_EQ(count("pa_nor_swords_level_3"), 2) << "the count is the press's, the tier the throw's";
    const auto* sword = first("pa_nor_swords_level_3");
    EXPECT_EQ(sword->depth, 500);
    EXPECT_TRUE(sword->knockback);
    EXPECT_EQ(sword->position(), last_place + (rt::vec2{13, 0}));
}

TEST_F(attacks, shouts_spread_to_their_own_size) {
    struct shout {
        int level;
        const char* kind;
        double largest;
    };
    for (const shout& each :
         {shout{2, "pa_phy_emptiness_level_2", 1.6}, {3, "pa_phy_emptiness_level_3", 2.73}}) {
        wield(concept_kind::emptiness, each.level);
        press_with_charge(20);
        const attack* ring = first(each.kind);
        ASSERT_NE(ring, nullptr) << each.kind;
        // The ring can't be read once it has vanished, so its size is noted frame by frame and the
        // last note is its final size.
        rt::vec2 last_size;
        frames_until([&] {
            if (count(each.kind) == 0) return true;
            last_size = ring->scale;
            return false;
        });
        EXPECT_NEAR(last_size.x, each.largest, 0.01) << each.kind;
        EXPECT_EQ(last_size.y, last_size.x) << each.kind;
        frames(10);
    }
}

TEST_F(attacks, a_hurricane_stands_under_the_dreamer_and_grows_wider_and_stronger_with_each_stack) {
    wield(concept_kind::wind, 4);
    press_with_charge(40);
    const attack* column = first("pa_air_wind_special");
    ASSERT_NE(column, nullptr);
    frames();
    EXPECT_EQ(column->position(), player().position() + (rt::vec2{0, 296}));
    EXPECT_EQ(column->depth, 500);
    EXPECT_EQ(column->angle, 90);
    EXPECT_EQ(column->flinch_time, 15);
    EXPECT_FALSE(column->knockback);
    for (const int stacks : {1, 2, 3}) {
        // At 90 degrees the picture's height lies across, so growing in y makes the column wider:
        // 2.5, 3 and 3.5 for one to three stacks.
        EXPECT_EQ(column->scale, (rt::vec2{2.5, 2 + (0.5 * stacks)})) << stacks;
        // No Intelligence: from 5 a stack, up to 4 + the wind level more.
        EXPECT_GE(column->base_damage, 5 * stacks) << stacks;
        // With two stacks the damage lies from 10 up to, but not including, 18.
        EXPECT_LT(column->base_damage, 5 * stacks + 4 + 4) << stacks;
        frames(30);
        press_with_charge(40);
    }
}

TEST_F(attacks, a_dive_hurts_and_bounces_once_and_boss_parts_keep_the_aerials) {
    for (const rt::kind* family : {&large_enemies, &keep_aerials_enemies}) {
        clear_stage();
        lift_player();
        worn().bonus_kickcombodmg = 1;
        // The dive makes the tenth kick in a row.
        common().kick_counter = 9;
        post& target = place_post(player().position() + rt::vec2{90, 220}, 0, *family);
        target.scale.x = 8;
        hold(button::down);
        press(button::a);
        frames_until([&] { return player().jump_speed < 0; });
        EXPECT_EQ(common().kick_counter, 10);
        EXPECT_FALSE(player().jump_kick);
        // The bounce clears the flag on large enemies and leaves it set on the family that keeps
        // aerials.
        EXPECT_EQ(player().aerial_kick, family == &keep_aerials_enemies);
        EXPECT_LE(target.hp_current, 1000 - 70);
        target.destroy();
    }
}

// A fade gate takes the dreamer along but leaves the dive kick behind: the dive must end with it.
TEST_F(attacks, a_dive_kick_left_behind_at_a_room_change_ends_the_dive) {
    lift_player();
    hold(button::down);
    press(button::a);
    release(button::down);
    // Without a dive under way the checks after the room change would hold for nothing.
    ASSERT_TRUE(player().jump_kick);
    world().go_to(rm::fir_a_00_00);
    frames();
    EXPECT_EQ(count("pa_phy_dropkick_player"), 0);
    EXPECT_FALSE(player().jump_kick);
}

TEST_F(attacks, a_jump_kick_hurts_all_that_it_meets_but_bounces_once) {
    lift_player();
    const rt::vec2 below = player().position() + rt::vec2{0, 100};
    const post* targets[]{&place_post(below, 0, large_enemies), &place_post(below, 0, large_enemies)};
    // The flag is set by hand so that the bounce has something to clear.
    player().aerial_dash = true;
    press(button::a);
    EXPECT_EQ(player().jump_speed, -10);
    EXPECT_FALSE(player().aerial_dash);
    EXPECT_EQ(common().kick_counter, 1);
    EXPECT_EQ(times_heard(snd::se_all_jumpkick), 1);
    for (const post* target : targets) EXPECT_LT(target->hp_current, 1000);

    // A fresh target in the same place tells whether the kick can still hurt after it has landed.
    // These 17 frames and the 8 below make up the 25 that the picture lasts after the hit.
    EXPECT_EQ(hits_on(place_post(below), 17), 0) << "what is left is only a picture";
    EXPECT_EQ(frames_until([&] { return count("pa_phy_jumpkick_player") == 0; }), 8);
}

TEST_F(attacks, kicks_bounce_off_the_training_bag_and_the_gong) {
    // How far below the dreamer each is placed: the bag hangs far below its hook.
    for (const auto& [kind, drop] :
         {std::pair{"ao_bed_punchingbag_untracked", -200}, {"ao_air_darkgong", 60}}) {
        clear_stage();
        lift_player();
        common().kick_counter = 0;
        spawn(kind, player().position() + rt::vec2{0, static_cast<double>(drop)});
        press(button::a);
        frames(2);
        EXPECT_EQ(common().kick_counter, 1) << kind;
    }
}

TEST_F(attacks, a_projectile_ends_after_its_life_and_fade_and_hits_once_a_period) {
    struct example {
        const char* kind;
        int frames, hits;
    };
    worn().concept_basicmotion = worn().concept_chargedmotion = 99; // No path, so it stays.
    post& target = place_post(start + rt::vec2{200, 0});
    for (const example& each : {example{"pa_nor_swords_wave", 70, 2},
                                {"pa_nor_swords_level_2", 130, 3},
                                {"pa_air_wind_level_0", 60, 1},
                                {"pa_air_wind_level_3", 180, 6},
                                {"pa_tho_air_wind_level_0", 56, 1}}) {
        spawn(each.kind, target.position());
        // One frame is held back: the shot must still be there after this count and gone with the
        // next frame, which fixes its end to the very frame.
        EXPECT_EQ(hits_on(target, each.frames - 1), each.hits) << each.kind;
        EXPECT_EQ(frames_until([&] { return count(each.kind) == 0; }), 1) << each.kind;
    }
}

TEST_F(attacks, buffs_and_shots_cross_a_seamless_gate_with_their_timers_running) {
    const char* const carried[]{"pa_phy_emptiness_special",     "pa_nor_swords_special",
                                "pa_air_wind_special",          "pa_air_wind_level_3",
                                "pa_lig_light_special",         "pa_psy_cats_special",
                                "pa_tho_supernovastar_spawner", "pa_tho_satellitestar"};
    common().room_checkpoint = empty_room;
    const rt::room_id first_room = world().room().id();
    spawn("ao_all_rightgate_perfect", {});
    // At 2400 the dreamer stands just short of the crossing, and at 2401 goes through. The ten
    // frames between let the timers run first.
    player().x = 2400;
    for (const char* kind : carried) spawn(kind, player().position());
    frames(10);
    player().x = 2401;
    frames();

    ASSERT_FALSE(in(first_room));
    for (const char* kind : carried) {
        // A count of one rules out both a loss and a double.
        ASSERT_EQ(count(kind), 1) << kind;
        EXPECT_NEAR(driver::first(kind)->x, player().x, 200) << kind;
    }
    // The 10 frames before the gate and the 1 that crosses it are already used up; a timer started
    // anew would give 600.
    EXPECT_EQ(frames_until([&] { return common().damage_bonus == 0; }), 600 - 11);
    EXPECT_EQ(count("pa_air_wind_level_3"), 0);
}

TEST_F(attacks, kicks_that_meet_nothing_run_out) {
    lift_player();
    post& unready = place_post(player().position() + rt::vec2{0, 80}, 0, large_enemies);
    // The target is met but can't be attacked, so the kick has to end as a miss would, after 6
    // frames.
    unready.attackable = false;
    press(button::a);
    EXPECT_EQ(frames_until([&] { return count("pa_phy_jumpkick_player") == 0; }), 6);
    EXPECT_EQ(common().kick_counter, 0);
    EXPECT_THAT(take_sounds(), ::testing::Contains(snd::se_all_whiffingjump));

    hold(button::down);
    press(button::a);
    frames_until([&] { return !player().jumping; });
    EXPECT_EQ(first("pa_phy_dropkick_player")->base_damage, 0);
    frames(20);
    EXPECT_EQ(count("pa_phy_dropkick_player"), 0);
}

TEST_F(attacks, a_dive_that_lands_shows_its_miss_at_full_strength_for_twelve_frames_then_fades) {
    lift_player();
    hold(button::down);
    press(button::a);
    const attack* dive = first("pa_phy_dropkick_player");
    ASSERT_NE(dive, nullptr);
    // Landing ends the dive itself, while its picture stays on as a miss that no longer hurts.
    frames_until([&] { return !player().jumping; });
    EXPECT_FALSE(player().jump_kick);
    EXPECT_EQ(dive->base_damage, 0);
    EXPECT_GE(dive->image_index, 2);
    EXPECT_EQ(dive->alpha, 0.6);
    EXPECT_EQ(frames_until([&] { return dive->alpha < 0.6; }), 12);
    // Six steps of 0.1 leave a sliver above 0, so it takes a seventh.
    EXPECT_EQ(frames_until([&] { return count("pa_phy_dropkick_player") == 0; }), 7);
}

TEST_F(attacks, kills_raise_the_concept_of_the_attack) {
    const auto punch_to_death = [&] {
        // Both victims fall to the same punch, which must not count twice.
        for (int victim = 0; victim < 2; ++victim) place_post(start + rt::vec2{40, 0}).hp_current = 1;
        spawn("pa_phy_emptiness_level_0", start);
        frames(25);
    };
    // 78 leaves two points to 80, where level 4 begins, so the level comes with the second punch.
    concepts().exp[concept_kind::emptiness] = 78;
    punch_to_death();
    EXPECT_EQ(concepts().exp[concept_kind::emptiness], 79) << "two kills in one frame are one point";
    punch_to_death();
    EXPECT_EQ(concepts().active_level, 4);
    EXPECT_THAT(texts(), ::testing::HasSubstr("Emptiness Lvl 4!"));
    auto* banner = world().first<ui_gui_rankuptext>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->rankup_text[0], "Concept refined! Law of Emptiness achieved! ");
    EXPECT_EQ(banner->rankup_text[1], "You've learned Ki Mastery! ");
    // The banner is removed so that the count of 0 below speaks for the second rise alone.
    banner->destroy();

    // With swords in hand the point still goes to the concept of the attack, and the rise to level
    // 5 at 90 shows no banner.
    wield(concept_kind::swords, 1);
    concepts().exp[concept_kind::emptiness] = 89;
    punch_to_death();
    EXPECT_EQ(concepts().level[concept_kind::emptiness], 5);
    EXPECT_EQ(concepts().active_level, 1);
    EXPECT_EQ(world().count<ui_gui_rankuptext>(), 0);
    EXPECT_THAT(take_sounds(), ::testing::Contains(snd::se_all_newitem));
}

// The credit comes a frame after the killing hit; an attack that goes in between must still give it.
TEST_F(attacks, a_kill_counts_when_its_attack_ends_before_the_credit_comes) {
    const std::pair<const char*, std::function<void(attack&)>> endings[]{
        {"ends by itself", [](attack& punch) { punch.destroy(); }},
        {"stays behind at a room change", [&](attack&) { room(rm::fir_a_00_00, start); }},
    };
    for (const auto& [ending, end] : endings) {
        concepts().exp[concept_kind::emptiness] = 0;
        post& victim = place_post(start + rt::vec2{40, 0});
        victim.hp_current = 1;
        // The attack is spawned directly so that the test holds it and can end it at a chosen
        // moment.
        attack& punch = *rt::instance_cast<attack>(&spawn("pa_phy_emptiness_level_0", start));
        frames_until([&] { return victim.hp_current <= 0; });
        ASSERT_EQ(concepts().exp[concept_kind::emptiness], 0) << ending;
        end(punch);
        frames();
        EXPECT_EQ(concepts().exp[concept_kind::emptiness], 1) << ending;
    }
}

TEST_F(attacks, the_everything_attack_grows_with_the_wind_and_not_its_own_level) {
    // A call spawns another attack, so its damage is decided with the levels of that moment.
    const auto damage = [&] {
        return rt::instance_cast<attack>(&spawn("pa_all_everything_placeholder", start))->base_damage;
    };
    // From 5 to 9, and the level raises the top.
    concepts().level[concept_kind::everything] = 1000;
    EXPECT_LT(damage(), 9);
    concepts().level[concept_kind::wind] = 1000;
    EXPECT_GT(damage(), 9);
}

// A shot that is made from another's row and gets a picture of its own must give its echo one too.
TEST(concept_shots, no_echo_shows_the_picture_of_another_shot) {
    std::vector<const concept_shot*> rows;
    for (const concept_family& family : concept_families())
        rows.insert(rows.end(), family.shots.begin(), family.shots.end());
    // Rows that share a picture may share an echo; with different pictures, neither the other's
    // picture nor its echo may turn up.
    for (const concept_shot* row : rows)
        for (const concept_shot* other : rows)
            if (other->sprite != row->sprite) {
                EXPECT_NE(row->echo_sprite, other->sprite) << row->kind.name << " and " << other->kind.name;
                EXPECT_NE(row->echo_sprite, other->echo_sprite)
                    << row->kind.name << " and " << other->kind.name;
            }
}

} // namespace
} // namespace nilo::testing
