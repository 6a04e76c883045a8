/*
 * Plays the set pieces of the air rooms on a stage and checks what they leave in the world, the
 * shared record and the music. The gong tests follow one course: spawn the gong, bring the dreamer
 * near, strike it, then sweep away the wave it calls. Bars are read straight from the room's
 * tiles, while event_completion in the common record tells whether the arena counts as won. The
 * bags, balloons and scenery share only the fixture with them.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/strike.h"
#include "game/player/hurt.h"
#include "game/player/stage.h"
#include "game/presentation/music_box.h"

#include <set>

namespace nilo::testing {
namespace {

class air_events : public stage {
protected:
    // Armed for the whole fixture, so a test in which the dreamer must fall has to stop this timer
    // before it hurts him.
    air_events() { player().timers.arm(pc_all_nilo::invulnerable_timer, 100000); }

    // Probes a single point, 16 to the right of x at height 600: barred(608) reads the tile at
    // 624.
    bool barred(double x) { return check_solid(world().room().tiles, {x + 16, 600}); }
};

TEST_F(air_events, the_gong_opens_its_arena_when_the_wave_is_beaten) {
    rt::instance& gong = spawn("ao_air_darkgong", {1440, floor_y - 45});
    strike(*this, gong, 10);
    EXPECT_EQ(count("ao_largeenemy_parent"), 0) << "it sleeps while it is out of view";
    player().x = 1300;
    frames(3);
    // Once the gong is awake only the far side is shut; the near side closes when the gong is
    // struck.
    EXPECT_TRUE(barred(2272));
    EXPECT_FALSE(barred(608));

    // Put there before the wave, so its loss shows that the room is cleared first and that the
    // eight counted below are the wave alone.
    const rt::instance_id bystander = air::thunderbirds.summon(world(), {1000, 400}).id();
    strike(*this, gong, 10);
    strike(*this, gong, 10);
    frames(2);
    EXPECT_FALSE(world().find(bystander));
    EXPECT_EQ(count("ao_largeenemy_parent"), 8);
    EXPECT_TRUE(barred(608));
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_air_arena);
    EXPECT_FALSE(common().event_completion);

    // The condition does the sweeping itself, so enemies of the wave that appear later are felled
    // too, until both sides are open.
    frames_until([&] {
        sweep_large_enemies(world());
        return !barred(608) && !barred(2272);
    });
    EXPECT_TRUE(common().event_completion);
    EXPECT_EQ(music_box(world()).current_bm, snd::bm_air_level);
    EXPECT_EQ(first("ao_all_checkpoint")->position(), gong.position() + (rt::vec2{64, 13}));
    // The reward reaches the inventory some time after the arena opens, so it is waited for.
    frames_until([&] { return !data().items.equipment[item_kind::wind].empty(); });
}

// Its wave felled by the dreamer's last shots after he has fallen, the arena waits for him to fight again,
// with its reward; won meanwhile, it would stay open without one, the item sent after him lost under the
// iris.
TEST_F(air_events, an_arena_emptied_after_the_dreamer_falls_is_not_won) {
    common().room_checkpoint = world().room().id();
    rt::instance& gong = spawn("ao_air_darkgong", {1440, floor_y - 45});
    player().x = 1300;
    frames(3);
    strike(*this, gong, 10);
    strike(*this, gong, 10);
    frames(2);
    ASSERT_EQ(count("ao_largeenemy_parent"), 8);
    player().timers.stop(pc_all_nilo::invulnerable_timer);
    // The damage equals the full maximum health, so it does not matter how much the dreamer has
    // left.
    hurt_player(player(), stats().player_maxhp);
    sweep_large_enemies(world());
    finish_transition();
    EXPECT_FALSE(common().event_completion);
}

TEST_F(air_events, a_won_arena_stays_open) {
    common().event_completion = true;
    strike(*this, spawn("ao_air_darkgong", start + rt::vec2{100, 0}), 10);
    EXPECT_EQ(times_heard(snd::se_air_gong), 1);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(count("ao_all_blockade") + count("ao_largeenemy_parent"), 0);
    EXPECT_EQ(count("ao_all_checkpoint"), 1);
}

TEST_F(air_events, a_kicking_bag_refills_and_the_bedrooms_follows_the_difficulty) {
    auto& dojo = static_cast<enemy&>(spawn("ao_air_kickingbag_tracked", start + rt::vec2{100, 0}));
    auto& bedroom = static_cast<enemy&>(spawn("ao_bed_kickingbag_untracked", start + rt::vec2{300, 0}));
    // Both bags exist before the difficulty is set, so the 170 expected below shows that the
    // bedroom bag takes it up after its creation.
    common().enemy_level = 1;
    common().enemy_growth = 0.5;
    strike(*this, dojo, 500);
    EXPECT_EQ(dojo.hp_current, 0);
    frames(11);
    EXPECT_EQ(dojo.hp_current, 40);
    EXPECT_EQ(bedroom.hp_current, 170);
    EXPECT_EQ(common().enemy_defeated, 0);
}

TEST_F(air_events, balloons_keep_their_colours_between_visits) {
    const auto colours = [&] {
        enter_empty_room();
        room(rm::air_a_00_00);
        std::vector<rt::colour> seen;
        for (const rt::instance& each : world().all(kind_named("ao_air_balloon"))) seen.push_back(each.tint);
        return seen;
    };
    const std::vector<rt::colour> at_first = colours();
    // Two empty lists would compare equal, and the next check would then prove nothing.
    ASSERT_FALSE(at_first.empty());
    EXPECT_EQ(colours(), at_first);
    // The colours are remembered in map_pickups: once it is cleared, the next visit draws new
    // ones.
    common().map_pickups.clear();
    EXPECT_NE(colours(), at_first);
}

TEST_F(air_events, a_streamer_hangs_further_back_the_lower_it_is_and_a_skull_bobs_five_pixels_each_way) {
    EXPECT_EQ(spawn("ao_air_streamer", {500, 640}).depth, 1770);
    for (const std::string_view kind : {"ao_con_skull_background", "ao_con_skull_foreground"}) {
        const rt::instance& skull = spawn(kind, {800, 300});
        std::set<double> heights;
        for (int frame = 0; frame < 400; ++frame) {
            frames(1);
            heights.insert(skull.y);
        }
        // The set is sorted, so its first and last entries are the extremes of the bob, 300 - 5
        // and 300 + 5, and both must be met exactly.
        EXPECT_EQ(*heights.begin(), 295) << kind;
        EXPECT_EQ(*heights.rbegin(), 305) << kind;
    }
}

} // namespace
} // namespace nilo::testing
