/*
 * Fights the air boss from its arrival to its defeat and checks what each ending pays out and
 * saves. The fixture makes a boss that is ready to fight when one is first asked for, and tests
 * then order a move and run to a given step, or strike it down and wait for its parts to go. Limbs
 * are measured from the head, so a posture can be compared before and after a move. Several tests
 * load the slot again at the end, so that they judge the saved progress and not just what is in
 * memory.
 */
#include "game/enemies/air/boss/anatomy.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/strike.h"
#include "game/player/hurt.h"
#include "game/player/stage.h"
#include "game/presentation/music_box.h"
#include "game/progression/pickups/item_pickup.h"
#include "game/progression/pickups/star_fountain.h"
#include "ids/art_backdrops.h"
#include "runtime/numbers.h"

#include <set>

namespace nilo::testing {
namespace {

using namespace air;

// Puts the dreamer beneath the boss and lends the tests its posture and its step counter.
class air_boss : public stage {
protected:
    air_boss() {
        player().x = 1440;
        // Keeps the dreamer alive under the attacks for longer than any test here runs. Tests that
        // need the dreamer to be hurt stop this timer first.
        player().timers.arm(pc_all_nilo::invulnerable_timer, 100000);
    }

    /// A boss that is ready to fight, as high above this floor as above its own.
    ao_air_boss_head& head() {
        // Returns a boss that is already there, including one brought by the spawner. Once a
        // felled head has gone, another call would make a new boss, so tests that wait for its end
        // count heads by name.
        if (auto* made = world().first<ao_air_boss_head>()) return *made;
        auto& made = world().create<ao_air_boss_head>({1440, floor_y - 230}, boss_head::standing_depth);
        made.begin_fight();
        frames();
        return made;
    }

    rt::vec2 offset_of(const rt::instance& part) {
        // The head's place is rounded first, so that a fraction in it does not pass for a movement
        // of the limb.
        return part.position() - rt::vec2{rt::round(head().x), rt::round(head().y)};
    }

    /// The offset and angle of every limb.
    std::vector<double> posture() {
        // Three numbers for each part, in the order in which the world lists them. A part that is
        // missing or added makes the lists differ in length, so that is caught as well.
        std::vector<double> all;
        for (const rt::kind* family : {&keep_aerials_enemies, &kind_named("ao_platform_parent")})
            for (const rt::instance& part : world().all(*family))
                all.insert(all.end(), {offset_of(part).x, offset_of(part).y, part.angle});
        return all;
    }

    void run_to_step(int step) {
        // The limit is far longer than the moves need, because steps do not advance while enemies
        // are paused.
        frames_until([&] { return head().boss_step >= step; }, 4000);
    }
};

/// Starts and ends pauses in the middle of frames: after the head has counted a step, before its parts move.
class meddler final : public actor {
public:
    static constexpr rt::kind class_kind{"meddler"};

private:
    void on_create() override { timers.arm(0, 1); }
    void on_timer(int /*slot*/) override {
        common().enemy_paused = random().integer(0, 2) == 0;
        // Armed again for the very next frame, so that every frame draws anew whether it is
        // paused.
        timers.arm(0, 1);
    }
};

TEST_F(air_boss, arrives_on_cue) {
    // Starts from another sky, so that the change to the boss's own can be seen below.
    world().room().background.sprite = spr::bg_air_sky;
    spawn("ao_air_boss_spawner", {});
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_gui_bossarrival);
    EXPECT_EQ(frames_until([&] { return count("ao_air_boss_head") == 1; }), 60);
    EXPECT_EQ(shell().boss.boss_name, "Zevu Vorar Orari");
    EXPECT_EQ(frames_until([&] { return count("ao_air_boss_lightning_left") == 1; }), 212);
    // Counted from the head's appearance, the fight opens after 306 frames, of which 212 have
    // already passed.
    EXPECT_EQ(frames_until([&] { return head().attackable; }), 306 - 212);

    // One sound for each of the 50 units of the boss's health bar.
    EXPECT_EQ(times_heard(snd::se_all_bosshealing), 50);
    EXPECT_EQ(world().room().background.sprite, spr::bg_boss_sky);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_air_boss);
    EXPECT_EQ(head().position(), (rt::vec2{1440, 570}));
    // The left hand rests 300 to the left of the head and 301 below it: 1440 - 300 and 570 + 301.
    EXPECT_EQ(first("ao_air_boss_hand_left")->position(), (rt::vec2{1140, 871}));
    EXPECT_EQ(frames_until([&] { return head().boss_attack != boss_head::no_attack; }), 14);
}

TEST(attack_bag, deals_each_once_a_round_and_rests_the_last) {
    rt::random_source random;
    attack_bag bag(6);
    int last = -1;
    // The first round deals all six. Each later one deals five, as the attack that ended the round
    // before sits out. With -1 to begin with, nothing is barred from the first.
    for (const std::size_t round : {6, 5, 5, 5}) {
        std::set<int> dealt;
        const int resting = last;
        for (std::size_t turn = 0; turn < round; ++turn) dealt.insert(last = bag.draw(random));
        EXPECT_EQ(dealt.size(), round);
        EXPECT_FALSE(dealt.contains(resting));
    }
}

TEST_F(air_boss, takes_each_step_once_however_often_it_is_paused) {
    struct cue {
        boss_move move;
        rt::sound_id sound;
        int times;
    };
    // Makes the boss before the posture is taken; without it there would be no limbs to list.
    head();
    const std::vector<double> at_rest = posture();
    for (const cue& each : {cue{left_slam, snd::se_air_bossslam, 1},
                            {right_slam, snd::se_air_bossslam, 1},
                            {finger_pokes, snd::se_air_bosspoke, 12},
                            {suction, snd::se_air_bosssuction, 1},
                            {big_tornado, snd::se_air_wind, 1},
                            {cloud_call, snd::se_air_bosspoke, 0}}) {
        SCOPED_TRACE(each.move);
        take_sounds();
        head().perform(each.move);
        auto& pauses = world().create<meddler>({}, 0);
        // Stops ten steps short of the end, when the limbs should be back at rest and the next
        // attack has not begun.
        run_to_step(boss_move_frames[each.move] - 10);
        pauses.destroy();
        // The last draw may have left the enemies paused, and nothing else would release them.
        common().enemy_paused = false;
        frames();
        EXPECT_EQ(posture(), at_rest);
        EXPECT_EQ(times_heard(each.sound), each.times);
    }
    // The two clouds of the last move. A step taken twice because of a pause would have called
    // more.
    EXPECT_EQ(count("ao_air_evilcloud_untracked"), 2);
}

TEST_F(air_boss, loses_no_step_to_the_pause_menu) {
    head().perform(left_slam);
    const std::vector<double> at_rest = posture();
    for (int pause = 0; pause < 2; ++pause) {
        tap(button::start);
        ASSERT_TRUE(common().game_paused);
        tap(button::start);
    }
    run_to_step(120);
    EXPECT_EQ(posture(), at_rest);
}

TEST_F(air_boss, slams_down_on_the_dreamer_and_lifts_one_who_rides) {
    head().perform(right_slam);
    const rt::instance& hand = *first("ao_air_boss_hand_right");
    run_to_step(59);
    // Raised 552 above its resting place and drawn 42 inward, the hand now hangs above the head,
    // ready to fall.
    EXPECT_EQ(offset_of(hand), (rt::vec2{300 - 42, 301 - 552}));
    frames_until([&] { return hand.touches(player()); }, 23);
    run_to_step(120);

    const rt::instance& shoulder = *first("ao_air_boss_shoulder_left");
    player().stand_at({shoulder.x, shoulder.y - 20});
    head().perform(left_slam);
    run_to_step(20);
    // Where on the shoulder the dreamer has settled. The ride must keep this distance, which the
    // check at step 59 relies on.
    const double seat = player().x - shoulder.x;
    run_to_step(59);
    EXPECT_EQ(offset_of(shoulder).y, 100 - 288);
    // The lower edge of the dreamer's body stays one pixel above the shoulder, which has risen 288
    // from its rest.
    EXPECT_EQ(player().position(), shoulder.position() + (rt::vec2{seat, -1 - player().body.bottom_bb}));
    run_to_step(70);
    // The shoulder comes down again faster than its rider, who is left high in the air.
    EXPECT_LT(player().y, shoulder.y - 150);
}

TEST_F(air_boss, cannot_be_hurt_inside_the_big_tornado) {
    head().perform(big_tornado);
    run_to_step(179);
    const enemy& storm = *world().first<enemy>(kind_named("ao_air_boss_bigtornado"));
    // The storm is there but harmless up to step 179, and the very next frame makes it hurt.
    EXPECT_EQ(storm.player_damage, 0);
    frames();
    EXPECT_GT(storm.player_damage, 0);
    strike(*this, head(), 100);
    EXPECT_EQ(head().hp_current, head().hp_max);
    run_to_step(481);
    EXPECT_EQ(count("ao_air_boss_bigtornado"), 0);
    strike(*this, head(), 100);
    EXPECT_LT(head().hp_current, head().hp_max);
    // The bar shows the health scaled to 50 units, whatever the boss's maximum is.
    EXPECT_DOUBLE_EQ(shell().boss.boss_currenthp, 50 * head().hp_current / head().hp_max);
}

TEST_F(air_boss, felled_through_a_limb_pays_out_and_wins_the_dream) {
    stats().player_score = 23;
    common().dream_sync = 100;
    common().dream_seconds = 300;
    const progress_record before = data().progress;
    const int thoughts_before = stats().player_maxspell;
    head().hp_current = 5;
    // The blow lands on a limb, but it is the head's health that it takes, and 5 is little enough
    // to end the fight.
    strike(*this, *first("ao_air_boss_thunder_left"), 100);
    ASSERT_EQ(head().boss_setup, boss_phase::dying);

    std::set<rt::instance_id> fountains;
    int stars = 0;
    const auto gone = [&](std::string_view kind) {
        // A fountain is seen in many frames but gives its total only once, so its id decides
        // whether it has been counted.
        for (const auto& each : world().all<ui_gui_starfountain>())
            if (fountains.insert(each.id()).second) stars += each.total_stars;
        return count(kind) == 0;
    };
    // The hands go after 596 frames and the head 15 later. That makes the 611 which other tests
    // allow for the whole death.
    EXPECT_EQ(frames_until([&] { return gone("ao_air_boss_hand_left"); }), 1 + 10 + 585);
    EXPECT_EQ(frames_until([&] { return gone("ao_air_boss_head"); }), 15);
    EXPECT_EQ(stars, 123);
    EXPECT_EQ(count("ao_damagingenemy_parent") + count("ao_platform_parent"), 0);
    EXPECT_EQ(common().mission_completion, 100);
    EXPECT_FALSE(data().items.equipment[item_kind::wind].empty());
    EXPECT_FALSE(shell().boss.boss_hpbar);
    EXPECT_TRUE(shell().selection.dream_beaten);
    EXPECT_EQ(stats().difficulty_unlocked, 1);

    frames_until([&] { return common().scoring_active; }, 2000);
    EXPECT_EQ(stats().player_maxspell, thoughts_before + 1);
    // Reads the slot back, so the checks that follow hold only if the win was saved.
    game().load_slot();
    EXPECT_EQ(data().progress.beat_stage[story_zone::air], 1);
    EXPECT_EQ(data().progress.story_unlocked, before.story_unlocked + 1);
    EXPECT_GE(data().progress.record_time[story_zone::air], 300);
}

TEST_F(air_boss, beaten_in_the_last_seconds_of_the_rescue_saves_the_dreamer_who_then_never_woke_up) {
    common().dream_sync = 2;
    strike(*this, head(), 1e6);
    frames_until([&] { return common().mission_completion == 100; }, 2);
    frames_until([&] { return count("ao_air_boss_head") == 0; }, 611);
    EXPECT_EQ(common().dream_sync, 0) << "the clock runs out all the same";
    EXPECT_EQ(count("ui_gui_rankuptext"), 0) << "no word that the dreamer woke up";
}

// A shot still on its way when the dreamer falls may fell the boss under the closing iris; the fight is
// lost all the same, so the rescue goes on, and its clock with it, until the boss is beaten again.
TEST_F(air_boss, felled_as_the_dreamer_falls_in_defeat_leaves_the_sleeper_to_be_saved) {
    common().dream_sync = 100;
    common().room_checkpoint = world().room().id();
    ao_air_boss_head& boss = head();
    player().timers.stop(pc_all_nilo::invulnerable_timer);
    hurt_player(player(), stats().player_maxhp);
    // The order matters: the dreamer has already fallen when the boss is struck, and that is what
    // makes this a defeat.
    strike(*this, boss, 1e6);
    ASSERT_EQ(boss.hp_current, 0);
    finish_transition();
    EXPECT_EQ(data().progress.beat_stage[story_zone::air], 0);
    EXPECT_FALSE(common().dreamer_saved());
    const double time_left = common().dream_sync;
    frames(60);
    EXPECT_LT(common().dream_sync, time_left);
}

TEST_F(air_boss, hurts_no_more_with_the_blow_that_fells_it) {
    common().dream_sync = 100;
    ao_air_boss_head& boss = head();
    player().timers.stop(pc_all_nilo::invulnerable_timer);
    stats().player_currenthp = 1;
    // Stands the dreamer in the boss's hand with a single point of health, so one touch during the
    // long death would show.
    player().move_to(first("ao_air_boss_hand_left")->position());
    strike(*this, boss, 1e6);
    frames_until([&] { return count("ao_air_boss_head") == 0; }, 611);
    EXPECT_EQ(stats().player_currenthp, 1);
    EXPECT_EQ(data().progress.beat_stage[story_zone::air], 1);
}

TEST_F(air_boss, won_again_late_in_nightmare_gives_one_item_a_better_time_and_no_new_thought) {
    stats().difficulty_nightmare = true;
    const int unlocked = stats().difficulty_unlocked;
    const int thoughts_before = stats().player_maxspell;
    data().progress.beat_stage[story_zone::air] = 1;
    data().progress.record_time[story_zone::air] = 500;
    const int story_before = data().progress.story_unlocked;
    // With the clock at zero the sleeper can no longer be saved, so this win is one without the
    // rescue.
    common().dream_sync = 0;
    common().dream_seconds = 321.7;
    strike(*this, head(), 1e6);

    std::set<rt::instance_id> items;
    frames_until(
        [&] {
            for (const auto& each : world().all<ao_pickup_parent>())
                if (dynamic_cast<const item_pickup*>(&each)) items.insert(each.id());
            return count("ao_air_boss_head") == 0;
        },
        611);
    const double seconds_at_the_end = common().dream_seconds;
    EXPECT_EQ(items.size(), 1U) << "no second item and no wind without the rescue";
    EXPECT_EQ(common().mission_completion, 0);
    EXPECT_FALSE(shell().selection.dream_beaten);

    frames_until([&] { return common().scoring_active; }, 2000);
    EXPECT_EQ(stats().player_maxspell, thoughts_before);
    game().load_slot();
    // A win in nightmare raises the mark from 1 to 2, while the story, already unlocked by the
    // first win, stays where it was.
    EXPECT_EQ(data().progress.beat_stage[story_zone::air], 2);
    EXPECT_EQ(data().progress.story_unlocked, story_before);
    // The time is saved in whole seconds, as it stood when the head vanished; the wait for the
    // scoring adds nothing to it.
    EXPECT_EQ(data().progress.record_time[story_zone::air], std::floor(seconds_at_the_end));
    EXPECT_LT(seconds_at_the_end, 500);
    EXPECT_EQ(stats().difficulty_unlocked, unlocked);
}

TEST_F(air_boss, wins_nothing_in_a_dream_within_a_dream) {
    common().dwad_active = true;
    common().dream_sync = 100;
    // A copy of the whole record, so that a change to any part of the progress is noticed.
    const progress_record before = data().progress;
    strike(*this, head(), 1e6);
    frames_until([&] { return count("ao_air_boss_head") == 0; }, 611);
    EXPECT_EQ(data().progress, before);
    EXPECT_EQ(common().mission_completion, 0);
    EXPECT_EQ(count("ao_all_thoughttablet"), 0);
    EXPECT_FALSE(common().player_paused);
}

} // namespace
} // namespace nilo::testing
