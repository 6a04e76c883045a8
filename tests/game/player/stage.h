#pragma once

#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "ids/art_player.h"
#include "ids/rooms.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

namespace nilo::testing {

/// An enemy that only stands there, as large as the dreamer.
class post final : public enemy {
public:
    explicit post(const rt::kind& family = damaging_enemies) : enemy(post_row, family) {}

private:
    static constexpr enemy_row post_row{.sprite = spr::pc_all_hitbox_player};
};

/// The real game, with a healthy dreamer standing on a bare, level floor.
class stage : public ::testing::Test {
protected:
    static constexpr double floor_y = 1024;
    static constexpr rt::vec2 start{640, floor_y - 46};
    static constexpr double cell = rt::tile_layer::cell_size;

    stage() {
        game.play();
        game.room(rm::ice_a_00_00, start);
        clear_stage();
    }

    /// Takes away all tiles but the floor, and puts the dreamer back.
    void clear_stage() {
        const rt::rect room = game.world().room().bounds();
        fill(room, platform_tile_kind::empty);
        fill({0, floor_y, room.right, room.bottom}, platform_tile_kind::solid);
        for (const button each : every<button>) game.release(each);
        game.frames(120);
        player().move_to(start);
        player().face(1);
        stats().player_currenthp = stats().player_maxhp;
        game.frames(2);
    }

    void fill(rt::rect area, platform_tile_kind kind) {
        for (double y = area.top; y < area.bottom; y += cell)
            for (double x = area.left; x < area.right; x += cell)
                game.world().room().tiles.set({x, y}, static_cast<std::uint8_t>(kind));
    }

    post& place_post(rt::vec2 at, double touch_damage = 0, const rt::kind& family = damaging_enemies) {
        post& placed = game.world().create<post>(at, pc_all_nilo::standing_depth, family);
        placed.hp_current = placed.hp_max = 1000;
        placed.attackable = true;
        placed.player_damage = touch_damage;
        return placed;
    }

    /// Lets go for a frame, then holds the button and runs the frame of the press.
    void press_anew(button which) {
        game.release(which);
        game.frames();
        game.hold(which);
        game.frames();
    }

    /// The number of frames until it holds.
    int frames_until(const std::function<bool()>& holds) {
        const std::int64_t first = game.world().frame();
        EXPECT_TRUE(game.until(holds, 3000));
        return static_cast<int>(game.world().frame() - first);
    }

    pc_all_nilo& player() { return *player_of(game.world()); }
    stats_record& stats() { return game.data().stats; }
    int count(std::string_view kind) { return game.world().count(game.kind_named(kind)); }

    playtest::driver game;
};

} // namespace nilo::testing
