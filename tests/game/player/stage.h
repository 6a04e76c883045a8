#pragma once

#include "game/enemies/enemy.h"
#include "ids/art_player.h"
#include "support/playing.h"

namespace nilo::testing {

/// An enemy that only stands there, as large as the dreamer.
class post final : public enemy {
public:
    explicit post(const rt::kind& family = damaging_enemies) : enemy(post_row, family) {}

private:
    static constexpr enemy_row post_row{.sprite = spr::pc_all_hitbox_player};
};

/// The real game, with a healthy dreamer standing on a bare, level floor.
class stage : public playing {
protected:
    static constexpr rt::vec2 start{640, floor_y - 46};
    static constexpr double cell = rt::tile_layer::cell_size;

    stage() {
        room(rm::ice_a_00_00, start);
        clear_stage();
    }

    /// Takes away all tiles but the floor, and puts the dreamer back.
    void clear_stage() {
        const rt::rect whole = world().room().bounds();
        fill(whole, platform_tile_kind::empty);
        fill({0, floor_y, whole.right, whole.bottom}, platform_tile_kind::solid);
        for (const button each : every<button>) release(each);
        frames(120);
        player().move_to(start);
        player().face(1);
        stats().player_currenthp = stats().player_maxhp;
        frames(2);
    }

    void fill(rt::rect area, platform_tile_kind kind) {
        for (double y = area.top; y < area.bottom; y += cell)
            for (double x = area.left; x < area.right; x += cell)
                world().room().tiles.set({x, y}, static_cast<std::uint8_t>(kind));
    }

    post& place_post(rt::vec2 at, double touch_damage = 0, const rt::kind& family = damaging_enemies) {
        post& placed = world().create<post>(at, pc_all_nilo::standing_depth, family);
        placed.hp_current = placed.hp_max = 1000;
        placed.attackable = true;
        placed.player_damage = touch_damage;
        return placed;
    }

    /// Lets go for a frame, then holds the button and runs the frame of the press.
    void press_anew(button which) {
        release(which);
        frames();
        hold(which);
        frames();
    }

    int count(std::string_view kind) { return world().count(kind_named(kind)); }
};

} // namespace nilo::testing
