#include "game/core/bonus_rounds.h"
#include "game/core/room_grid.h"
#include "game/core/spawn_map.h"
#include "game/presentation/music_box.h"
#include "game/world/block_path.h"
#include "game/world/dreams.h"
#include "ids/sounds.h"
#include "level.h"
#include "runtime/world/properties.h"

namespace nilo {
namespace {

using rooms = level;

// The world skips a class that it doesn't know, so a slip in a map would go unseen.
TEST_F(rooms, every_class_and_path_that_a_map_names_exists) {
    for (const rt::room_asset& each : assets().all().rooms) {
        for (const rt::placement& placed : each.placements) {
            const rt::kind* kind = world().kinds().find(placed.kind);
            EXPECT_TRUE(kind && world().kinds().make(*kind)) << each.name << " places " << placed.kind;
            if (placed.kind != "ao_all_movingblock") continue;
            const std::string_view path = rt::properties(placed.properties).text("path");
            EXPECT_TRUE(path.empty() || !block_path(path, {}).empty()) << each.name << " has path " << path;
        }
    }
}

// A lift that rises from the ground strands whoever rides it there: the ground under his feet holds him while
// the block rises away. So wherever a block sets off upward, its top row must be clear of every tile.
TEST_F(rooms, no_moving_block_sets_off_upward_from_the_ground) {
    constexpr double block_width = 64;
    constexpr double longest_lap = 4800;
    constexpr double probe_step = rt::tile_layer::cell_size / 2.0;
    for (const rt::room_asset& each : assets().all().rooms) {
        const rt::tile_layer tiles(each.tiles, each.columns);
        for (const rt::placement& placed : each.placements) {
            if (placed.kind != "ao_all_movingblock") continue;
            const block_path path(rt::properties(placed.properties).text("path"), placed.position);
            if (path.empty()) continue;
            const auto on_ground = [&](rt::vec2 top) {
                for (double column = top.x; column < top.x + block_width; column += probe_step)
                    if (column >= 0 && top.y >= 0 && column < each.width && top.y < each.height &&
                        tiles.at({column, top.y}) != 0)
                        return true;
                return false;
            };
            for (double travelled = 0; travelled < longest_lap; travelled += 2) {
                const rt::vec2 here = path.after(travelled).position;
                if (path.after(travelled + 2).position.y >= here.y || !on_ground(here)) continue;
                ADD_FAILURE() << each.name << ": the block placed at " << placed.position.x << ", "
                              << placed.position.y << " rises from the ground at " << here.x << ", "
                              << here.y;
                break;
            }
        }
    }
}

TEST_F(rooms, every_game_room_names_its_dream) {
    for (rt::room_id each = rm::bed_a_00_00; assets().find(each); each = each.next()) {
        common().dream_current.clear();
        world().go_to(each);
        world().change_room_now();
        EXPECT_FALSE(common().dream_current.empty()) << world().room().name();
    }
    for (const auto& [where, name] : {std::pair{rm::bed_a_00_00, "The Between Dream"},
                                      {rm::bed_d_01_03, "The Interdream Highway"},
                                      {rm::rac_a_00_00, "Race Against The Clock"},
                                      {rm::rac_b_01_00, "Race To The Finish"}}) {
        room(where);
        EXPECT_EQ(common().dream_current, name);
    }
}

TEST_F(rooms, a_first_room_places_the_dreamer_only_until_a_checkpoint_is_passed) {
    const auto enter_air = [&] {
        player().move_to({2000, 500});
        play_music(world(), {});
        world().go_to(rm::air_a_00_00);
        world().change_room_now();
        EXPECT_EQ(music_box(world()).current_bm, snd::bm_air_level);
        return player().position();
    };
    EXPECT_EQ(enter_air(), (rt::vec2{624, 863 - 45}));
    common().room_checkpoint = rm::air_f_05_00;
    EXPECT_EQ(enter_air(), (rt::vec2{2000, 500}));
}

// A journey starts either by a teleport, which runs the iris, or through a gate from the hub, which leaves
// the checkpoint at the bedroom. The other way in must leave the dreamer where the gate put it.
TEST_F(rooms, each_first_room_starts_a_journey_only_on_its_own_way_in) {
    struct entry {
        rt::room_id room;
        bool by_teleport;
        rt::vec2 feet;
        int facing;
        rt::sound_id track;
    };
    const rt::vec2 gate_put_it{1000, 500};
    for (const entry& each :
         std::initializer_list<entry>{{rm::tut_a_00_00, true, {768, 895}, -1, snd::bm_tut_level},
                                      {rm::psy_a_00_04, false, {428, 1343}, 1, snd::bm_psy_level},
                                      {rm::unk_a_00_00, false, {480, 767}, 1, snd::bm_unk_level},
                                      {rm::rac_a_00_00, true, {640, 543}, 1, snd::bm_rac_level},
                                      {rm::qvt_a_00_00, true, {752, 543}, -1, snd::bm_gui_bonus},
                                      {rm::con_a_00_00, true, {1186, 1151}, -1, snd::bm_con_level},
                                      {rm::spa_a_00_00, false, {480, 767}, 1, snd::bm_spa_level},
                                      {rm::wat_a_00_00, false, {480, 767}, 1, snd::bm_wat_level},
                                      {rm::all_a_00_00, false, {480, 767}, 1, snd::bm_unk_level},
                                      {rm::tod_a_00_00, false, {480, 767}, 1, snd::bm_unk_level}}) {
        for (const bool starting : {false, true}) {
            common().transition_active = each.by_teleport == starting;
            common().room_checkpoint = each.by_teleport || starting ? rm::bed_a_00_00 : each.room;
            play_music(world(), {});
            player().move_to(gate_put_it);
            player().face(-each.facing);
            world().go_to(each.room);
            world().change_room_now();

            const rt::vec2 placed = each.feet - rt::vec2{0, player().body.bottom_bb};
            EXPECT_EQ(player().position(), starting ? placed : gate_put_it) << world().room().name();
            EXPECT_EQ(player().anim_dir, starting ? each.facing : -each.facing) << world().room().name();
            // Some rooms start their track on every entry, for a return in silence.
            if (starting) {
                EXPECT_EQ(music_box(world()).current_bm, each.track) << world().room().name();
            }
        }
    }
    common().transition_active = false;
}

// A round's row says where the bed leads and what the round's rooms are called and play, so the bed must lead
// into the first room of the round's own zone, and the round must bring its kinds.
TEST_F(rooms, each_bonus_round_leads_into_the_first_room_of_its_zone) {
    for (const bonus_game game : every<bonus_game>) {
        EXPECT_EQ(bonus_rounds[game].register_kinds != nullptr, is_playable(game)) << name_of(game);
        if (!is_playable(game)) continue;
        const rt::room_asset* first = assets().find(room_of(game));
        ASSERT_TRUE(first) << name_of(game);
        const room_cell cell = cell_of_room(first->name);
        EXPECT_EQ(cell.zone, name_of(game)) << first->name;
        EXPECT_TRUE(cell.starts_zone) << first->name;
    }
}

// One row says where a dream's gate leads and what its rooms are called, so the two must agree. A choice
// past the dreams that have rooms, or one outside the list, leads to the last of them.
TEST_F(rooms, the_world_gate_leads_each_dream_into_its_own_zone) {
    const dream_row* last_with_rooms = nullptr;
    for (std::size_t chosen = 0; chosen < dreams.size(); ++chosen) {
        if (dreams[chosen].first_room) last_with_rooms = &dreams[chosen];
        const rt::room_id first = world_gate_room(static_cast<int>(chosen));
        ASSERT_TRUE(last_with_rooms && first == *last_with_rooms->first_room) << chosen;
        const std::string_view name = assets().find(first)->name;
        EXPECT_TRUE(cell_of_room(name).starts_zone) << name;
        EXPECT_EQ(cell_of_room(name).zone, name_of(last_with_rooms->zone)) << name;
        room(first);
        EXPECT_EQ(common().dream_current, last_with_rooms->name) << name;
    }
    for (const int outside : {-1, -12, static_cast<int>(dreams.size()), 100})
        EXPECT_EQ(world_gate_room(outside), *last_with_rooms->first_room) << outside;
}

TEST_F(rooms, waking_up_forgets_the_run) {
    enter_empty_room();
    common().room_checkpoint = empty_room;
    common().map_pickups.set_value("tod_0_0", spawn_map::gone);
    shell().request_teleport(teleport_target::wake_up);
    finish_transition();
    EXPECT_EQ(player().position(), (rt::vec2{640, 863 - 45}));
    EXPECT_EQ(player().anim_dir, -1);
    EXPECT_EQ(common().room_checkpoint, rm::bed_a_00_00);
    EXPECT_FALSE(common().map_pickups.value("tod_0_0"));
}

TEST_F(rooms, parallax_layers_keep_their_place_in_the_view_from_room_to_room) {
    const auto in_view = [&](rt::room_id where, double x, std::string_view layer) {
        room(where, rt::vec2{x, 700});
        return (static_cast<int>(first(layer)->x - player().x) % 640 + 640) % 640;
    };
    for (const char* layer : {"ao_psy_parallaxbg_a", "ao_psy_parallaxbg_b", "ao_psy_parallaxbg_c"})
        EXPECT_EQ(in_view(rm::psy_g_04_02, 2400, layer), in_view(rm::psy_h_05_02, 480, layer)) << layer;

    room(rm::con_a_00_00, rt::vec2{1000, 700});
    EXPECT_EQ(first("ao_con_parallaxbg_b")->position(), (rt::vec2{1040, 112}));
}

} // namespace
} // namespace nilo
