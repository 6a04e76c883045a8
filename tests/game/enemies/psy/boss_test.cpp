/*
 * Takes the howling boss from its arrival through its attacks and flights to its defeat and what
 * that pays. First come the pure rules, the grid it flies on and the bag its attacks are drawn
 * from, tried without a stage. The other tests get a head from the fixture, either waiting or
 * ready to fight, and count frames between changes in its public state. Damage reaches the head
 * directly or as a share from its tentacles, and both fill damage_threshold, which decides when it
 * flies on. Its fall ends the tentacles, sweeps the room and starts the rewards.
 */
#include "game/enemies/boss/attack_bag.h"
#include "game/enemies/psy/boss/head.h"
#include "game/enemies/psy/boss/parts.h"
#include "game/enemies/psy/psy_stage.h"
#include "game/presentation/music_box.h"
#include "game/progression/pickups/star_fountain.h"
#include "game/progression/rewards/thought_tablet.h"
#include "ids/art_backdrops.h"
#include "ids/art_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace nilo::psy::testing {
namespace {

using howling_head = ao_psy_boss_head;

TEST(howling_grid, snaps_each_axis_to_its_nearest_line_and_a_tie_to_the_larger) {
    // The changes sit halfway between neighbouring lines: 460 lies between 300 and 620, and 1312
    // between 940 and 1684. Positions beyond the outer lines snap to those.
    const std::pair<double, double> columns[] = {{0, 300},     {459, 300},   {460, 620},   {779, 620},
                                                 {780, 940},   {1311, 940},  {1312, 1684}, {1843, 1684},
                                                 {1844, 2004}, {2163, 2004}, {2164, 2324}, {9000, 2324}};
    for (const auto& [x, snapped] : columns) EXPECT_EQ(snap_to(howling_grid, {x, 0}).x, snapped) << x;
    const std::pair<double, double> rows[] = {{0, 608}, {832, 608}, {833, 1058}, {1132, 1058}, {1133, 1208}};
    for (const auto& [y, snapped] : rows) EXPECT_EQ(snap_to(howling_grid, {0, y}).y, snapped) << y;
}

TEST(howling_grid, moves_on_to_any_of_the_ten_points_off_its_row_and_column) {
    rt::random_source random(7);
    rt::vec2 at{940, 1058};
    std::set<std::pair<double, double>> reached;
    for (int move = 0; move < 400; ++move) {
        const rt::vec2 next = next_anchor(howling_grid, at, random);
        EXPECT_NE(next.x, at.x);
        EXPECT_NE(next.y, at.y);
        EXPECT_EQ(snap_to(howling_grid, next), next) << "always a grid point";
        // Every other move starts from the same point, so 200 of the 400 sample it. Five other
        // columns times two other rows give the ten points.
        if (at == rt::vec2{940, 1058}) reached.insert({next.x, next.y});
        at = move % 2 == 0 ? next : rt::vec2{940, 1058};
    }
    EXPECT_EQ(reached.size(), 10U);
}

TEST(attack_bag, drawn_afresh_it_never_repeats_and_keeps_to_the_attacks_allowed) {
    rt::random_source random(3);
    attack_bag attacks(5);
    int last = -1;
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
        // The narrower choice comes at every third draw, so it often follows an attack that is not
        // among the three allowed.
        const int among = draw % 3 == 0 ? 3 : 5;
        const int drawn = attacks.afresh(random, among);
        EXPECT_NE(drawn, last);
        EXPECT_LT(drawn, among);
        seen.insert(drawn);
        last = drawn;
    }
    EXPECT_EQ(seen.size(), 5U);
}

// Offers the head in two states, bearer() for one that waits and head() for one that fights. Both
// reuse the head already in the world, so a test can call them again without making a second.
class psy_boss : public psy_stage {
protected:
    psy_boss() {
        player().timers.arm(pc_all_nilo::invulnerable_timer, 1000000);
        stats().player_attribute[attribute::agility] = -20; // no critical hits
    }

    /// A head that has come up over the dreamer and is ready to fight.
    howling_head& head() {
        howling_head& made = bearer();
        // A head past its intro is handed back as it is, since its fight must not be begun twice.
        if (made.boss_setup != boss_phase::intro) return made;
        made.begin_fight();
        frames_until([&] { return made.attackable; }, 1000);
        return made;
    }
    /// A head that waits for its fight, and so calls up nothing of its own.
    howling_head& bearer() {
        // A test may also have a head of its own in the world already; that one is taken.
        if (auto* made = world().first<howling_head>()) return *made;
        return *rt::instance_cast<howling_head>(
            world().create(howling_head::class_kind, {player().x, 1462}, boss_head::standing_depth));
    }

    /// A tentacle of the head's, fully out.
    enemy& armed(const rt::kind& kind, rt::vec2 at) {
        // Raised through the head, so that its hits have one to pass their share to; it cannot be
        // struck until it is fully out.
        boss_part* made = call_up(bearer(), kind, at, tentacle_depth);
        frames_until([&] { return made->attackable; }, 200);
        return *made;
    }

    /// Runs until the head picks its next attack.
    int next_attack() {
        // Watches the count of attacks and not the attack itself, and returns in the frame of the
        // pick, before a flight that is due can start.
        const int begun = head().attacks_begun();
        frames_until([&] { return head().attacks_begun() != begun; }, 1000);
        return head().boss_attack;
    }

    // The blow is only laid on its victim; the caller runs the frame and destroys it.
    blow& aim_with(const enemy& victim, double damage, element affinity) {
        blow& made = aim(victim, damage);
        made.ele_affinity = affinity;
        return made;
    }
};

TEST_F(psy_boss, rises_under_the_dreamer_flies_to_the_grid_and_opens_the_fight) {
    // Set to the usual sky first, so that the change to the boss's sky can be seen.
    world().room().background.sprite = spr::bg_psy_sky;
    spawn("ao_psy_boss_spawner", {});
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_gui_bossarrival);
    EXPECT_EQ(frames_until([&] { return count("ao_psy_boss_head") == 1; }), 60);
    howling_head& arrived = *world().first<howling_head>();
    EXPECT_EQ(arrived.position(), (rt::vec2{home, 1462}));
    EXPECT_EQ(shell().boss.boss_name, "The One That Howls");
    // This runs one frame, which is the 1 taken off the wait below.
    strike(arrived, 100);
    EXPECT_EQ(arrived.hp_current, arrived.hp_max) << "out of reach during its arrival";

    // The fight opens 366 frames after the spawner. The head came after 60 and the strike took one
    // more, which leaves 305.
    EXPECT_EQ(frames_until([&] { return arrived.attackable; }), 366 - 60 - 1);
    EXPECT_EQ(arrived.position(), snap_to(howling_grid, player().position()));
    EXPECT_EQ(arrived.size(), howling_head::full_size);
    EXPECT_EQ(times_heard(snd::se_all_bosshealing), 50);
    EXPECT_EQ(world().room().background.sprite, spr::bg_boss_sky);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_psy_boss);
    EXPECT_EQ(frames_until([&] { return arrived.boss_attack != boss_head::no_attack; }), 25);
}

TEST_F(psy_boss, is_only_its_shadow_up_to_five_times_its_size_and_grows_its_whole_puppet_by_seven) {
    // The waiting head is used because it does nothing of its own that would add to the drawing.
    howling_head& shown = bearer();
    shown.y = player().y; // in sight
    constexpr int shadow = 1;
    constexpr int puppet = 6; // torso, two arms, jaw, tongue and head
    // Growing, it smokes whether it is seen or not: what a frame of smoke adds is taken off.
    const auto pieces_while_growing = [&](double size) {
        shown.scale = {size, size};
        shown.visible = false;
        const int earlier = pieces_in_next_frame();
        // With the head hidden, two frames in a row differ only by the smoke that one of them
        // adds.
        const int smoke = pieces_in_next_frame() - earlier;
        return pieces_drawn_by(shown) - smoke;
    };
    EXPECT_EQ(pieces_while_growing(4.5), shadow);
    EXPECT_EQ(pieces_while_growing(5.5), shadow + puppet);
    shown.scale = {howling_head::full_size, howling_head::full_size};
    EXPECT_EQ(pieces_drawn_by(shown), shadow + puppet);
    EXPECT_EQ(shown.sprite, head_shadow) << "its shadow is its hit shape too";
}

TEST_F(psy_boss, moves_on_after_each_tenth_of_its_health_off_its_row_and_column) {
    howling_head& boss = head();
    // Four hundredths stay under the limit. The tentacle's hit then passes on at least a tenth, so
    // the sum would be 0.14 or more without the cap.
    strike(boss, 0.04 * boss.hp_max);
    EXPECT_FALSE(boss.moving) << "not yet a tenth";
    // A tentacle's share counts too, and the sum is capped at a tenth.
    enemy& tentacle = armed(swiping_kind, {home + 600, 400});
    strike(tentacle, boss.hp_max);
    EXPECT_EQ(boss.damage_threshold, 0.1 * boss.hp_max);
    frames(1);
    EXPECT_TRUE(boss.moving);

    for (int flight = 0; flight < 3; ++flight) {
        const rt::vec2 from = boss.position();
        // The flight does not start at once: the head first picks an attack, and while a flight is
        // due the pick must come before growl in the order of attacks.
        const int picked = next_attack();
        EXPECT_LT(picked, howling_head::growl) << "an attack that needs no rest";
        EXPECT_EQ(frames_until([&] { return !boss.attackable; }), 1) << "the flight starts after the pick";
        EXPECT_EQ(boss.damage_threshold, 0);
        EXPECT_NE(boss.target.x, from.x);
        EXPECT_NE(boss.target.y, from.y);
        // Its tentacles could still hand it damage, which would spoil the checks on its health and
        // on the next tenth. The head is of the same kind and must be spared.
        for (enemy& part : world().all<enemy>(damaging_enemies))
            if (&part != &boss) part.destroy();
        const double health = boss.hp_current;
        strike(boss, 100);
        EXPECT_EQ(boss.hp_current, health) << "it cannot be hit in flight";
        frames_until([&] { return boss.attackable; }, 1500);
        EXPECT_EQ(boss.position(), boss.target);
        EXPECT_EQ(boss.size(), howling_head::full_size);
        // Another full tenth, which makes the next round's flight due.
        strike(boss, 0.1 * boss.hp_max);
    }
}

TEST_F(psy_boss, a_tenth_passed_on_in_flight_sends_it_on_again_one_frame_after_its_first_pick_back) {
    howling_head& boss = head();
    strike(boss, 0.1 * boss.hp_max);
    next_attack();
    frames_until([&] { return !boss.attackable; }, 10);
    // Clears what the first pick called up, so that the threshold below is filled by one known
    // tentacle.
    for (enemy& part : world().all<enemy>(damaging_enemies))
        if (&part != &boss) part.destroy();
    // The head cannot be hit in flight, but its tentacles pass their share all the same.
    strike(armed(swiping_kind, {home + 600, 400}), boss.hp_max);
    EXPECT_EQ(boss.damage_threshold, 0.1 * boss.hp_max);

    frames_until([&] { return boss.attackable; }, 1500);
    // The tenth gathered on the way is kept until the head lands, and then leads to a pick and a
    // flight as usual.
    EXPECT_LT(next_attack(), howling_head::growl) << "an attack that needs no rest";
    EXPECT_EQ(frames_until([&] { return !boss.attackable; }), 1);
}

TEST_F(psy_boss, never_runs_one_attack_twice_in_a_row) {
    head();
    int last = next_attack();
    std::set<int> seen{last};
    // With the first pick that makes 15 in all, among which each of the five attacks has to turn
    // up.
    for (int pick = 0; pick < 14; ++pick) {
        const int picked = next_attack();
        EXPECT_NE(picked, last);
        seen.insert(picked);
        last = picked;
    }
    EXPECT_EQ(seen.size(), 5U);
}

TEST_F(psy_boss, an_attack_gives_voice_with_its_first_step_so_a_pause_just_after_the_pick_keeps_it) {
    head();
    // Listed in the order of the attack numbers, because the pick is used as the index.
    const std::array voices{snd::se_psy_woof, snd::se_psy_howl, snd::se_psy_cry, snd::se_psy_growl,
                            snd::se_psy_pant};
    for (int pick = 0; pick < 3; ++pick) {
        const int picked = next_attack();
        common().enemy_paused = true; // a dialog opens in the frame after the pick
        frames(5);
        common().enemy_paused = false;
        // A single frame after the pause is enough: the attack's first step was held back and not
        // lost, and brings its sound with it.
        frames(1);
        const auto sounding = [&](const rt::voice& each) {
            return each.id != rt::voice_id::none && each.sound == voices.at(picked) && !each.paused;
        };
        EXPECT_TRUE(std::ranges::any_of(world().sound().voices(), sounding)) << "attack " << picked;
    }
}

TEST_F(psy_boss, a_growl_lasts_500_frames_unless_the_dreamer_touches_it_and_is_bitten) {
    howling_head& boss = head();
    // Started directly, without waiting for the head to pick it. It counts as the first attack
    // begun, so the second marks its end.
    boss.perform(howling_head::growl);
    EXPECT_EQ(frames_until([&] { return head().attacks_begun() == 2; }, 600), 500);
    EXPECT_EQ(boss.player_damage, 0) << "kept away, the dreamer is never bitten";

    boss.perform(howling_head::growl);
    frames(200);
    EXPECT_TRUE(boss.boss_guard);
    // A growling head is not protected; a flight that falls due waits for the growl, however it ends.
    strike(boss, 0.1 * boss.hp_max);
    frames(1);
    EXPECT_TRUE(boss.moving);
    // Empties what was heard so far, so that the one bark counted below belongs to the touch.
    take_sounds();
    // The dreamer needs a hit shape here, or standing at the head would not count as touching it.
    player().mask = spr::pc_all_hitbox_player;
    player().move_to({boss.x, boss.y + 60});
    frames(1);
    EXPECT_FALSE(boss.boss_guard);
    EXPECT_GT(boss.player_damage, 0);
    EXPECT_EQ(times_heard(snd::se_psy_bark), 1);
    // Takes him away again, so that what follows is the course of this one bite.
    player().move_to({home, player().y});
    const int begun = boss.attacks_begun();
    // The bite does harm from step 120 to step 330, which is 210 frames.
    EXPECT_EQ(frames_until([&] { return boss.player_damage == 0; }), 330 - 120);
    // Armed in the bite's begin-step, timer 2 counted the bite's own frame as well.
    EXPECT_EQ(frames_until([&] { return boss.attacks_begun() != begun; }), 350 - 330 - 1);
    // The flight that fell due during the growl is only now taken up, in the usual order: a pick
    // first, then off.
    EXPECT_LT(boss.boss_attack, howling_head::growl);
    EXPECT_EQ(frames_until([&] { return !boss.attackable; }), 1);
}

TEST_F(psy_boss, a_tentacle_passes_a_tenth_of_a_hit_to_the_head_and_more_on_its_weakness) {
    // A tenth of 100 is 10; an affinity the tentacle is weak to raises it by half, to 15.
    const std::pair<element, double> cases[] = {{element::nor, 15}, {element::phy, 10}, {element::all, 15}};
    for (const auto& [affinity, taken] : cases) {
        howling_head& boss = bearer();
        enemy& tentacle = armed(swiping_kind, {home + 600, 400});
        const rt::vec2 at = tentacle.position();
        const double health = boss.hp_current;
        blow& hit = aim_with(tentacle, 100, affinity);
        frames(1);
        hit.destroy();
        EXPECT_EQ(health - boss.hp_current, taken);
        EXPECT_EQ(tentacle.hp_current, 1) << "it has none of its own to lose";
        EXPECT_EQ(tentacle.position(), at);
        // It is gone before the next case, where a second tentacle at the same place would pass on
        // a share too.
        tentacle.destroy();
        frames(1);
    }
}

TEST_F(psy_boss, the_killing_frame_and_a_paused_hit_after_it_kill_and_pay_only_once) {
    stats().player_score = 20;
    common().dream_sync = 100;
    common().dream_seconds = 400;
    howling_head& boss = bearer();
    enemy& first = *call_up(boss, inside_kind, {home + 500, 400}, tentacle_depth);
    // The first was called up earlier, so waiting for this one to come out brings both within
    // reach.
    enemy& second = armed(inside_kind, {home + 800, 400});
    const rt::instance_id creature = catillithids.summon(world(), {home + 600, floor_y - 40}).id();
    const int defeated = common().enemy_defeated;
    // Less than the share of either hit, so whichever lands first kills.
    boss.hp_current = 5;

    // Paused, as by a dialog, the tentacles neither move nor notice the head's fall.
    common().enemy_paused = true;
    blow& one = aim(first, 100);
    blow& other = aim(second, 100);
    frames(1);
    EXPECT_EQ(boss.boss_setup, boss_phase::dying);
    frames(1);
    // The sum is checked, since which of the two gets the credit does not matter here.
    EXPECT_EQ(one.credits + other.credits, 1) << "one killing blow";
    enemy& survivor = one.credits > 0 ? second : first;
    EXPECT_TRUE(survivor.attackable);
    one.destroy();
    other.destroy();
    // Struck while the head is already dying, the tentacle that is left must not earn a second
    // kill.
    blow& late = aim(survivor, 100);
    frames(2);
    EXPECT_EQ(late.credits, 0);
    late.destroy();
    frames(3);
    common().enemy_paused = false;
    frames(2);
    EXPECT_EQ(count("ao_psy_boss_inside"), 0) << "ended by the head's fall";
    // The creature may already have been removed or may still be in its death; both show that the
    // sweep reached it.
    const enemy* swept = world().find<enemy>(creature);
    EXPECT_TRUE(!swept || swept->dying()) << "the defeat sweeps the room";

    std::set<rt::instance_id> fountains;
    int stars = 0;
    // Eight frames have run since the frame of the kill: 1 + 2 + 3 + 2. The condition also gathers
    // the stars as it waits, and counts each fountain once by its id.
    EXPECT_EQ(frames_until(
                  [&] {
                      for (const auto& each : world().all<ui_gui_starfountain>())
                          if (fountains.insert(each.id()).second) stars += each.total_stars;
                      return count("ao_psy_boss_head") == 0;
                  },
                  700),
              1 + 610 - 8)
        << "the defeat ends 610 frames after the frame that follows the kill";
    EXPECT_EQ(stars, 120);
    EXPECT_EQ(common().enemy_defeated, defeated + 2) << "the boss and the creature, each once";
    EXPECT_EQ(data().progress.beat_stage[story_zone::psy], 1);
    EXPECT_FALSE(data().items.equipment[item_kind::cats].empty());
    EXPECT_TRUE(shell().selection.dream_beaten);
    // Loading the slot replaces what is in memory, so the win and its time must have been saved by
    // the defeat itself.
    game().load_slot();
    EXPECT_EQ(data().progress.beat_stage[story_zone::psy], 1);
    EXPECT_GE(data().progress.record_time[story_zone::psy], 400);
}

TEST_F(psy_boss, what_a_win_pays_and_records_follows_the_mission_the_dream_and_the_wins_before) {
    struct win {
        const char* run;
        bool in_dream_within_a_dream;
        double dream_sync;
        double mission;
        bool nightmare;
        int wins_before;
        int items; ///< Homing in: one always, one more once the dreamer was met, the cats item on a rescue.
    };
    const win cases[] = {
        {"late, the dreamer never met", false, 0, 0, false, 0, 1},
        {"late, the dreamer met", false, 0, 50, false, 0, 2},
        {"in time", false, 10, 50, false, 0, 3},
        {"in time again, in nightmare", false, 10, 50, true, 1, 3},
        {"in a dream within a dream", true, 10, 50, false, 0, 1},
    };
    // The rounds share one world and one record, so each sets everything that a win reads or
    // changes before it strikes.
    for (const win& each : cases) {
        common().dwad_active = each.in_dream_within_a_dream;
        common().dream_sync = each.dream_sync;
        common().mission_completion = each.mission;
        common().enemy_difficulty = stats().difficulty_unlocked = 1;
        stats().difficulty_nightmare = each.nightmare;
        data().progress.beat_stage[story_zone::psy] = each.wins_before;
        data().progress.record_time[story_zone::psy] = 1000;
        // Faster than the 1000 on record, and with a fraction, so that the rounding down to whole
        // seconds can be seen.
        common().dream_seconds = 400.5;
        const int story = data().progress.story_unlocked;
        shell().selection.dream_beaten = false;
        for (item_list& kind : data().items.equipment) kind = item_list{};
        // The last round's head is gone by now, so this brings up a new one.
        howling_head& boss = head();
        // Named by hand, because a win in a dream within a dream leaves the music alone and the
        // check needs to know what was playing.
        music_box(world()).current_bm = snd::bm_psy_boss;
        boss.hp_current = 1;
        strike(boss, 10);
        // Longer than the 610 frames of the defeat, so that the rewards have arrived.
        frames(700);

        const bool outside = !each.in_dream_within_a_dream;
        // A new thought, the story's next step and dream_beaten come only with the first win
        // outside a dream within a dream.
        const bool first = outside && each.wins_before == 0;
        int items = 0;
        for (const item_list& kind : data().items.equipment) items += kind.size();
        EXPECT_EQ(items, each.items) << each.run;
        EXPECT_EQ(data().items.equipment[item_kind::cats].empty(), each.items < 3) << each.run;
        EXPECT_FALSE(shell().boss.boss_hpbar) << each.run;
        EXPECT_EQ(music_box(world()).current_bm, outside ? rt::sound_id{} : snd::bm_psy_boss) << each.run;
        EXPECT_EQ(data().progress.beat_stage[story_zone::psy], each.wins_before + (outside ? 1 : 0))
            << each.run;
        EXPECT_EQ(data().progress.story_unlocked, story + (first ? 1 : 0)) << each.run;
        EXPECT_EQ(shell().selection.dream_beaten, first) << each.run;
        EXPECT_EQ(stats().difficulty_unlocked, outside && !each.nightmare ? 2 : 1) << each.run;
        // The dream's clock stops with the win, whose time is kept in whole seconds when it is the best.
        EXPECT_EQ(data().progress.record_time[story_zone::psy],
                  outside ? std::floor(common().dream_seconds) : 1000)
            << each.run;
        const auto* tablet = world().first<ao_all_thoughttablet>();
        ASSERT_EQ(tablet != nullptr, outside) << each.run;
        if (tablet) {
            EXPECT_EQ(tablet->image_index != ao_all_thoughttablet::blank, first)
                << each.run << ": a new thought";
        }

        // The tablet and the pauses that come with a win would otherwise hold up the next round.
        for (ao_all_thoughttablet& left : world().all<ao_all_thoughttablet>()) left.destroy();
        common().player_paused = common().cutscene_active = false;
        frames(1);
    }
}

TEST_F(psy_boss, a_servant_shows_what_it_lets_out_and_finds_nothing_once_each_kind_has_two) {
    howling_head& boss = bearer();
    // Three of the four kinds are full with two each, which leaves the eye fly as the one thing a
    // servant can let out.
    for (const enemy_trio* kind : {&elder_brains, &catillithids, &large_slimes})
        for (int made = 0; made < 2; ++made) kind->summon(world(), {home + 900, 300}).asleep = true;
    boss_part* servant = call_up(boss, servant_kind, {home - 400, 500}, servant_depth);
    ASSERT_NE(servant, nullptr);
    EXPECT_EQ(frames_until([&] { return count("ao_psy_eyefly_untracked") == 1; }), 180);
    const enemy& fly = *rt::instance_cast<enemy>(first("ao_psy_eyefly_untracked"));
    EXPECT_EQ(fly.facing(), 1) << "toward the dreamer";
    EXPECT_FALSE(fly.asleep);
    EXPECT_EQ(frames_until([&] { return count("ao_psy_boss_servant") == 0; }), 50);

    // With the one let out before, this is the second eye fly. No kind has room left, so no
    // servant comes at all.
    eye_flies.summon(world(), {home + 900, 300});
    EXPECT_EQ(call_up(boss, servant_kind, {home - 400, 500}, servant_depth), nullptr);
}

// The head's fall sweeps the room in the frame after the blow, before a servant's own step has seen it.
TEST_F(psy_boss, a_servant_about_to_let_out_its_creature_as_the_head_falls_lets_out_none) {
    howling_head& boss = head();
    boss_part& servant = *call_up(boss, servant_kind, {home - 400, 500}, servant_depth);
    const rt::instance_id id = servant.id();
    // First waits for the long countdown to be running, so that the 2 met afterwards is its end
    // and not an earlier value.
    frames_until([&] { return servant.timers[0] > 60; });
    frames_until([&] { return servant.timers[0] == 2; }, 200);
    // A head in flight could not be struck, and the fall has to come in exactly this frame.
    ASSERT_TRUE(boss.attackable);
    boss.hp_current = 5;
    aim(boss, 100);
    frames(1);
    ASSERT_EQ(boss.boss_setup, boss_phase::dying);
    frames(3);
    EXPECT_EQ(world().find(id), nullptr);
    int alive = 0;
    // Those already dying are left out: the sweep has reached them, though they may take some
    // frames to go.
    for (const enemy& each : world().all<enemy>(large_enemies))
        if (&each != &boss && !each.dying()) ++alive;
    EXPECT_EQ(alive, 0) << "nothing is left to fight once the head has fallen";
}

TEST_F(psy_boss,
       without_a_head_a_tentacle_still_sweeps_and_sinks_away_and_a_servant_still_lets_out_its_creature) {
    for (const rt::kind* kind : {&swiping_kind, &inside_kind, &outside_kind}) {
        // Created straight in the world and not through call_up, so that there is no head for it
        // to belong to. Only the id is kept, since the tentacle removes itself while the test
        // waits.
        const rt::instance_id made = world().create(*kind, {home + 600, 400}, tentacle_depth)->id();
        EXPECT_LE(frames_until([&] { return !world().find<enemy>(made); }, 300), 185) << kind->name;
    }
    world().create(servant_kind, {home - 400, 500}, servant_depth);
    const auto let_out = [&] {
        // Which creature comes is left to chance, so the four kinds are counted together.
        return count("ao_psy_elderbrain_untracked") + count("ao_psy_catillithid_untracked") +
               count("ao_psy_largeslime_untracked") + count("ao_psy_eyefly_untracked");
    };
    // The same 180 and 50 frames as with a head.
    EXPECT_EQ(frames_until([&] { return let_out() == 1; }, 300), 180);
    EXPECT_EQ(frames_until([&] { return count("ao_psy_boss_servant") == 0; }, 100), 50);
}

} // namespace
} // namespace nilo::psy::testing
