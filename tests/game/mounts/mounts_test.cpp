#include "game/attacks/projectile.h"
#include "game/bodies/platform_parent.h"
#include "game/core/spawn_map.h"
#include "game/mounts/mount_form.h"
#include "game/mounts/parked_mount.h"
#include "game/mounts/rider_state.h"
#include "game/player/hurt.h"
#include "game/player/stage.h"
#include "game/presentation/music_box.h"
#include "runtime/numbers.h"

#include <cmath>

namespace nilo::testing {
namespace {

class mounts : public stage {
protected:
    static constexpr double floor_row = floor_y - 1; // Where the soles rest.

    double feet() { return player().y + player().body.bottom_bb; }
    mount_form* riding() { return world().first<mount_form>(); }
    parked_mount* parked() { return world().first<parked_mount>(); }

    /// Parks a steed under the dreamer and holds up until he rides it, then lets go.
    void mount(std::string_view parked_kind) {
        spawn(parked_kind, player().position());
        hold(button::up);
        frames_until([&] { return riding() != nullptr; }, 120);
        release(button::up);
        frames(2);
    }
    /// Holds up for as long as a dismount takes, and a little more. True if he got off.
    bool try_dismount() {
        hold(button::up);
        frames(mount_form::dismount_frames + 2);
        release(button::up);
        frames();
        return riding() == nullptr;
    }
    std::optional<parked_spot> keys() { return recorded_spot(common().map_pickups); }
};

TEST_F(mounts, mounting_and_getting_off_keep_the_feet_on_the_floor_and_the_state_along) {
    struct steed_case {
        const char* parked_kind;
        double parked_drop; ///< From the form.
        int meows;
    };
    for (const steed_case row : {steed_case{"pc_all_dummy_cloud", 0, 0},
                                 {"pc_all_dummy_ufo", 0, 0},
                                 {"pc_all_dummy_kitty", 14, 1}}) {
        const char* parked_kind = row.parked_kind;
        SCOPED_TRACE(parked_kind);
        clear_stage();
        player().invincible = true;
        player().buff_duration[thought::aerial] = 500;
        player().face(-1);
        const double x = player().x;
        take_sounds();
        mount(parked_kind);
        const std::vector<rt::sound_id> heard = take_sounds();
        EXPECT_EQ(std::ranges::count_if(heard,
                                        [](rt::sound_id each) {
                                            return each == snd::se_psy_meow_1 || each == snd::se_psy_meow_2 ||
                                                   each == snd::se_psy_meow_3;
                                        }),
                  row.meows);

        ASSERT_NE(riding(), nullptr);
        EXPECT_EQ(world().count<pc_all_player_instance>(), 0);
        EXPECT_EQ(parked(), nullptr);
        EXPECT_FALSE(keys()) << "mounting forgets the parked spot";
        EXPECT_EQ(feet(), floor_row);
        EXPECT_EQ(player().x, x);
        EXPECT_TRUE(player().invincible);
        EXPECT_EQ(player().anim_dir, -1);
        EXPECT_GT(player().buff_duration[thought::aerial], 400);
        const rt::vec2 form_at = player().position();

        ASSERT_TRUE(try_dismount());
        ASSERT_NE(parked(), nullptr);
        EXPECT_EQ(parked()->position(), form_at + (rt::vec2{0, row.parked_drop}));
        EXPECT_EQ(parked()->facing, -1);
        EXPECT_TRUE(player().jumping) << "the rider starts above the floor";
        frames_until([&] { return !player().jumping; }, 60);
        EXPECT_EQ(feet(), floor_row);
        EXPECT_TRUE(player().invincible);
        EXPECT_TRUE(in(rm::ice_a_00_00)) << "a dismount chooses no room";
        parked()->destroy();
        forget_spot(common().map_pickups);
    }
}

// The rider that a dismount makes joins the frame's timers only in the next frame.
TEST_F(mounts, star_power_due_to_end_as_he_gets_off_still_ends) {
    for (const bool music_changed_back : {false, true}) {
        SCOPED_TRACE(music_changed_back);
        mount("pc_all_dummy_cloud");
        ASSERT_NE(riding(), nullptr);
        player().invincible = true;
        music_box(world()).invincible = !music_changed_back;
        hold(button::up);
        frames();
        const int left = riding()->timers[mount_form::dismount_timer];
        riding()->timers.arm(pc_all_nilo::invulnerable_timer, left);
        frames(left);
        release(button::up);
        ASSERT_EQ(riding(), nullptr);
        frames(61);
        EXPECT_FALSE(music_box(world()).invincible);
        EXPECT_FALSE(player().invincible);
        EXPECT_FALSE(player().invulnerable());
        ASSERT_NE(parked(), nullptr);
        parked()->destroy();
        clear_stage();
    }
}

// The rider that a dismount makes in the frame the pause begins stays behind in the frozen room, as the
// steed's rider would have: in the menu his buffs would run out and his health come back.
TEST_F(mounts, a_dreamer_getting_off_as_the_pause_begins_waits_in_the_frozen_room) {
    const rt::room_id played_in = world().room().id();
    mount("pc_all_dummy_cloud");
    hold(button::up);
    frames_until([&] { return riding()->timers[mount_form::dismount_timer] == 1; }, 60);
    press(button::start);
    release(button::up);
    ASSERT_TRUE(in(rm::gui_m_00_00));
    EXPECT_EQ(player_of(world()), nullptr);

    frames(45);
    press(button::start);
    frames_until([&] { return in(played_in); });
    EXPECT_EQ(riding(), nullptr);
    EXPECT_EQ(world().count<pc_all_nilo>(), 1);
    EXPECT_NE(parked(), nullptr);
    EXPECT_TRUE(player().persistent);
}

// The steed ridden so far is taken for the rider, and nothing is left of it.
TEST_F(mounts, mounting_another_steed_while_riding_loses_the_first) {
    mount("pc_all_dummy_cloud");
    spawn("pc_all_dummy_ufo", player().position());
    hold(button::up);
    frames_until([&] { return count("pc_all_transformation_ufo") == 1; }, 120);
    release(button::up);
    EXPECT_EQ(count("pc_all_transformation_cloud"), 0);
    EXPECT_EQ(count("pc_all_transformation_ufo"), 1);
    EXPECT_EQ(parked(), nullptr);
    EXPECT_FALSE(keys());
    frames_until([&] { return !player().jumping; }, 60);
    EXPECT_EQ(feet(), floor_row) << "it starts 11 px up, as the cloud was taken for the rider, and falls";
}

TEST_F(mounts, up_gets_off_only_on_still_ground_with_nothing_to_talk_to) {
    struct refusal {
        const char* where;
        std::function<void()> prepare;
    };
    const refusal table[] = {
        {"standing on a block",
         [&] {
             // Raised over the floor, so that only the block can bear him.
             const rt::vec2 top{player().x - 32, floor_y - 96};
             spawn("ao_all_stationaryblock", top);
             player().move_to({player().x, top.y - 64 - player().body.bottom_bb});
             frames_until([&] { return !player().jumping; }, 120);
             ASSERT_LT(feet(), floor_row) << "he stands on the block";
         }},
        {"next to someone to talk to", [&] { spawn("ao_interaction_parent", player().position()); }},
    };
    for (const refusal& row : table) {
        SCOPED_TRACE(row.where);
        clear_stage();
        player().move_to({634, start.y});
        frames(2);
        mount("pc_all_dummy_cloud");
        row.prepare();
        EXPECT_FALSE(try_dismount());
        ASSERT_NE(riding(), nullptr);
        EXPECT_EQ(riding()->key_alpha, 0);
        EXPECT_TRUE(riding()->timers.idle(mount_form::dismount_timer));

        take_over(player(), pc_all_player_instance::class_kind, start);
        riding()->destroy();
        frames();
    }
}

// The rider stands taller than the ufo and the kitty carry him, so under a ceiling just over the steed's head
// he gets off with his head in it, and is pushed down onto the floor as he falls.
TEST_F(mounts, up_gets_off_under_a_ceiling_that_only_the_steed_fits_under) {
    for (const char* parked_kind : {"pc_all_dummy_ufo", "pc_all_dummy_kitty"}) {
        SCOPED_TRACE(parked_kind);
        clear_stage();
        mount(parked_kind);
        const double head = std::floor((player().y + player().body.top_bb) / cell) * cell;
        fill({0, head - cell, world().room().bounds().right, head}, platform_tile_kind::solid);
        ASSERT_FALSE(player().body.check_above(player().body.top_bb));
        ASSERT_TRUE(player().body.check_above(on_foot_form().box.top_bb));

        ASSERT_TRUE(try_dismount());
        frames_until([&] { return !player().jumping; }, 60);
        EXPECT_EQ(feet(), floor_row);
        if (parked() != nullptr) parked()->destroy();
        forget_spot(common().map_pickups);
    }
}

// Letting go a frame short starts the count over; a hold carried on through the mounting counts from the
// mounting, as the steed that was talked to is gone.
TEST_F(mounts, the_dismount_takes_forty_unbroken_frames_of_up) {
    const auto frames_held_until_off = [&] {
        int held = 0;
        while (riding() != nullptr && held <= mount_form::dismount_frames) {
            frames();
            ++held;
        }
        return held;
    };
    mount("pc_all_dummy_kitty");
    hold(button::up);
    frames(mount_form::dismount_frames - 1);
    release(button::up);
    frames();
    ASSERT_NE(riding(), nullptr);
    EXPECT_EQ(riding()->key_alpha, 0);
    EXPECT_TRUE(riding()->timers.idle(mount_form::dismount_timer));
    hold(button::up);
    EXPECT_EQ(frames_held_until_off(), mount_form::dismount_frames);

    release(button::up);
    parked()->destroy();
    forget_spot(common().map_pickups);
    frames(2);
    spawn("pc_all_dummy_kitty", player().position());
    hold(button::up);
    frames_until([&] { return riding() != nullptr; }, 120);
    EXPECT_EQ(frames_held_until_off(), mount_form::dismount_frames);
}

TEST_F(mounts, a_member_that_ended_with_its_room_doesnt_hold_up_the_dismount) {
    mount("pc_all_dummy_cloud");
    auto& gone = spawn("ao_interaction_parent", {200, 200});
    shell().interaction.interaction_id = gone.id();
    gone.destroy();
    EXPECT_TRUE(try_dismount());
}

// A dash pauses gravity too, but it doesn't come along; only a hover that does keeps it paused.
TEST_F(mounts, gravity_stays_off_after_a_switch_only_for_a_hover) {
    struct switch_case {
        bool hovering;
        bool forced_zero_after;
    };
    for (const switch_case row : {switch_case{false, false}, switch_case{true, true}}) {
        SCOPED_TRACE(row.hovering);
        pc_all_nilo& rider = player();
        rider.hovering = row.hovering;
        rider.forced_zero = rider.dashing = true;
        pc_all_nilo& form = take_over(rider, kind_named("pc_all_transformation_cloud"), rider.position());
        EXPECT_EQ(form.forced_zero, row.forced_zero_after);
        EXPECT_FALSE(form.dashing);
        form.destroy();
        rider.hovering = rider.forced_zero = rider.dashing = false;
    }
}

// A hover that was waning rises again in the new form, from the brightness that its star had.
TEST_F(mounts, a_hover_goes_along_with_its_star_but_its_meter_rises_anew) {
    pc_all_nilo& rider = player();
    rider.hovering = rider.forced_zero = true;
    rider.hover = {.position = rider.position(), .alpha = 0.6, .waning = true};
    pc_all_nilo& form = take_over(rider, kind_named("pc_all_transformation_kitty"), rider.position());
    EXPECT_TRUE(form.hovering);
    EXPECT_EQ(form.hover.position, rider.hover.position);
    EXPECT_EQ(form.hover.alpha, 0.6);
    EXPECT_FALSE(form.hover.waning);
    form.destroy();
}

// The new form's arm would otherwise finish a hurl with a punch's picture.
TEST_F(mounts, a_swing_ends_with_the_old_form_though_its_timer_goes_along) {
    pc_all_nilo& rider = player();
    swing_arm(rider, pc_all_nilo::left_arm_timer, arm_pose::hurl);
    pc_all_nilo& form = take_over(rider, kind_named("pc_all_transformation_kitty"), rider.position());
    EXPECT_FALSE(form.pose.left_arm.attacking);
    EXPECT_EQ(form.pose.left_arm.index, rider.pose.left_arm.index);
    EXPECT_EQ(form.timers[pc_all_nilo::left_arm_timer], rider.timers[pc_all_nilo::left_arm_timer]);
    form.destroy();
}

TEST_F(mounts, a_parked_steed_stands_again_where_it_was_left_until_it_is_ridden) {
    mount("pc_all_dummy_cloud");
    // Between whole pixels, where a walk leaves him.
    player().move_to({1200.3, player().y});
    player().face(-1);
    frames(2);
    ASSERT_TRUE(try_dismount());
    const rt::vec2 spot = parked()->position();

    for (int visit = 0; visit < 2; ++visit) {
        room(empty_room, rt::vec2{1200, floor_y - 46});
        EXPECT_EQ(parked(), nullptr);
        room(rm::ice_a_00_00, rt::vec2{600, floor_y - 46});
        frames();
        EXPECT_EQ(world().count<parked_mount>(), 1);
        ASSERT_NE(parked(), nullptr);
        EXPECT_EQ(parked()->position(), spot);
        EXPECT_EQ(parked()->facing, -1);
    }

    // A second steed made while the first one's spot is kept is forgotten with its room.
    spawn("pc_all_dummy_cloud", {1600, spot.y});
    EXPECT_EQ(keys()->position, spot);

    player().move_to(spot + rt::vec2{0, 11});
    mount("pc_all_dummy_cloud");
    EXPECT_FALSE(keys());
    room(empty_room, rt::vec2{1200, floor_y - 46});
    room(rm::ice_a_00_00, rt::vec2{600, floor_y - 46});
    EXPECT_EQ(world().count<parked_mount>(), 0);
}

// Near either end of a room, the spot shows in the neighbour's margin too, but only in a neighbour on the
// grid beside it: the room order turns where the path climbs.
TEST_F(mounts, a_parked_steed_near_an_end_is_also_kept_for_the_neighbour_beside_it) {
    constexpr double cloud_width = 116;
    struct band_case {
        rt::room_id room;
        double x;
        std::optional<rt::room_id> second;
        double second_x;
    };
    const band_case table[] = {
        {rm::psy_d_02_03, 640 + cloud_width, rm::psy_c_01_03, 640 + cloud_width + 1920},
        {rm::psy_d_02_03, 640 + cloud_width + 1, std::nullopt, 0},
        {rm::psy_c_01_03, 1920 - cloud_width, rm::psy_d_02_03, -cloud_width},
        {rm::psy_c_01_03, 600, std::nullopt, 0},  // The room before it lies below.
        {rm::psy_b_01_04, 2000, std::nullopt, 0}, // The room after it lies above.
        {rm::ice_a_00_00, 600, std::nullopt, 0},  // The room before it is another dream.
    };
    for (const band_case& row : table) {
        SCOPED_TRACE(row.x);
        room(row.room, rt::vec2{1200, 300});
        forget_spot(common().map_pickups);
        spawn("pc_all_dummy_cloud", {row.x, 500});
        ASSERT_TRUE(keys());
        EXPECT_EQ(keys()->room, row.room);
        EXPECT_EQ(keys()->second_room, row.second);
        EXPECT_EQ(keys()->second_position, (rt::vec2{row.second_x, row.second ? 500.0 : 0.0}));
        for (parked_mount& each : world().all<parked_mount>()) each.destroy();
    }
}

TEST_F(mounts, waking_up_while_riding_leaves_the_rider_standing_and_the_steed_lost) {
    mount("pc_all_dummy_cloud");
    common().transition_active = true;
    room(rm::bed_a_00_00);
    common().transition_active = false;
    frames(60);
    EXPECT_EQ(riding(), nullptr);
    EXPECT_EQ(world().count<pc_all_player_instance>(), 1);
    EXPECT_EQ(parked(), nullptr);
    EXPECT_FALSE(player().jumping);
}

// A defeat breaks off the dismount: else the steed would be left in the air over the spot, or under the floor
// where the dreamer fell away, and the run's one parked spot with it.
TEST_F(mounts, a_dreamer_defeated_while_holding_up_rides_on_from_the_checkpoint) {
    common().room_checkpoint = world().room().id();
    mount("pc_all_dummy_kitty");
    hold(button::up);
    frames(mount_form::dismount_frames / 2);
    hurt_player(player(), 2 * stats().player_maxhp);
    frames(mount_form::dismount_frames);
    release(button::up);
    EXPECT_NE(riding(), nullptr);
    EXPECT_EQ(parked(), nullptr);
    finish_transition();
    EXPECT_TRUE(in(common().room_checkpoint));
    EXPECT_NE(riding(), nullptr);
    EXPECT_FALSE(keys());
}

// Each steed adds its own shots to every attack: a short volley while the button is held, a long one for a
// charged attack. They come whatever the concept.
TEST_F(mounts, a_steed_adds_its_volley_beside_the_attacks) {
    struct shot_made {
        std::int64_t frame;
        double tilt;
        bool operator==(const shot_made&) const = default;
    };
    struct volley_case {
        const char* parked_kind;
        const char* shot_kind;
        bool tilts;                        ///< The others steer as they please.
        std::vector<shot_made> while_held; ///< Over 150 frames.
        std::vector<shot_made> charged;    ///< Over 80 frames after one charged attack.
    };
    const volley_case table[] = {
        {"pc_all_dummy_cloud",
         "pa_air_wind_mount",
         false,
         {{1, 0}, {41, 0}, {81, 0}, {121, 0}},
         {{1, 0}, {21, 0}, {41, 0}, {61, 0}}},
        {"pc_all_dummy_ufo",
         "pa_lig_light_mount",
         true,
         {{21, -30}, {141, -30}},
         {{1, 30}, {26, 0}, {51, -30}}},
        {"pc_all_dummy_kitty",
         "pa_psy_cats_mount",
         false,
         {{1, 0}, {61, 0}, {121, 0}},
         {{1, 0}, {11, 0}, {21, 0}, {31, 0}}},
    };
    const auto record = [&](const volley_case& row, int frames_long,
                            const std::function<void()>& after_first) {
        const char* shot_kind = row.shot_kind;
        std::vector<shot_made> made;
        const std::int64_t from = world().frame();
        for (int frame = 0; frame < frames_long; ++frame) {
            const std::vector<rt::instance_id> before = [&] {
                std::vector<rt::instance_id> ids;
                for (const rt::instance& each : world().all(kind_named(shot_kind))) ids.push_back(each.id());
                return ids;
            }();
            frames();
            for (rt::instance& each : world().all(kind_named(shot_kind)))
                if (std::ranges::find(before, each.id()) == before.end())
                    made.push_back({world().frame() - from,
                                    row.tilts ? rt::instance_cast<projectile>(&each)->path.move_angle : 0});
            after_first();
        }
        return made;
    };

    for (const volley_case& row : table) {
        SCOPED_TRACE(row.parked_kind);
        clear_stage();
        mount(row.parked_kind);

        common().charge_counter = 0;
        hold(button::x);
        EXPECT_EQ(record(row, 150, [] {}), row.while_held);
        release(button::x);
        frames(200);

        riding()->summon_count = 0;
        common().charge_counter = charged_attack_at;
        hold(button::x);
        EXPECT_EQ(record(row, 80, [&] { release(button::x); }), row.charged);

        take_over(player(), pc_all_player_instance::class_kind, start);
        riding()->destroy();
        frames();
    }
}

/// Notes, in its own step, where the dreamer's head and arms stand: what strikes before the end-step sees
/// the same.
class stride_probe final : public actor {
public:
    std::vector<double> drops; ///< Below the rider's own stride, on the frames of a calm walk.

private:
    void on_step() override {
        const pc_all_nilo& dreamer = *player_of(world());
        if (dreamer.pose.anim != move_word::walk || dreamer.pose.atk != arm_state::none) return;
        const double stride = -std::floor(rt::mod(dreamer.image_index, 4) / 2);
        drops.push_back(dreamer.pose.arm_offset.y - stride);
    }
};

// A steed's gait holds the head and arms a pixel lower than the rider's between the step and the end-step.
TEST_F(mounts, a_steeds_calm_walk_holds_the_arms_lower_until_the_end_step) {
    struct gait_case {
        const char* parked_kind; ///< Empty on foot.
        double drop;
    };
    for (const gait_case row :
         {gait_case{"", 0}, {"pc_all_dummy_cloud", 1}, {"pc_all_dummy_ufo", 1}, {"pc_all_dummy_kitty", 1}}) {
        const char* parked_kind = row.parked_kind;
        SCOPED_TRACE(parked_kind);
        clear_stage();
        if (*parked_kind != 0) mount(parked_kind);
        auto& probe = world().create<stride_probe>({}, 0);
        hold(button::right);
        frames(30);
        release(button::right);
        EXPECT_GE(probe.drops.size(), 20U);
        EXPECT_TRUE(std::ranges::all_of(probe.drops, [&](double each) { return each == row.drop; }));
        probe.destroy();
        if (riding() != nullptr) {
            take_over(player(), pc_all_player_instance::class_kind, start);
            riding()->destroy();
        }
        frames();
    }
}

// A dash cut short leaves fewer than seven ghosts. As they fade they stay where they were left, rather than
// let places that were never filled, at the room's corner, slide into sight.
TEST(ghosts, a_short_trail_fades_where_it_was_left) {
    ghost_trail trail;
    const std::array<rt::vec2, 3> dashed{{{100, 50}, {110, 50}, {120, 50}}};
    for (const rt::vec2 place : dashed) trail.update(place, true);
    for (int frame = 0; frame < 5; ++frame) trail.update({200, 50}, false);
    ASSERT_EQ(trail.size(), 3);
    for (int entry = 0; entry < trail.size(); ++entry)
        EXPECT_EQ(trail[entry], dashed[static_cast<std::size_t>(entry)]);
}

} // namespace
} // namespace nilo::testing
