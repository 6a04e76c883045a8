#include "game/enemies/breakables.h"

#include "game/placing/spawning.h"
#include "game/player/player.h"
#include "game/presentation/corpse.h"
#include "ids/art_world.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr enemy_row breakable(enemy_row row) {
    row.scaling = scaling::breakable;
    row.arms.harmful = false;
    row.wakes = waking::never_sleeps;
    row.hits = hits::breakable;
    row.bar.shown = bar_style::showing::once_damaged;
    row.drawn_when_dead = false;
    return row;
}

constexpr enemy_row crate_row =
    breakable({.sprite = spr::ao_all_crate, .experience = false, .splatter_spr = spr::ao_all_crate_broken});
/// A crate with a picture of its own, which its boards would not match.
constexpr enemy_row star_puff_crate_row = [] {
    enemy_row row = crate_row;
    row.splatter_spr = enemy_row{}.splatter_spr;
    return row;
}();

constexpr enemy_row vase_row = breakable({.sprite = spr::ao_all_vase,
                                          .cr_value = 1,
                                          .hp_base = 20,
                                          .box = {-16, 16, -16, 16},
                                          .item_drops = false,
                                          .splatter_spr = spr::ao_all_vase_shatter,
                                          .corpse_spr = spr::ao_all_vase_broken,
                                          .death_snd = snd::se_all_enemyhurt});

constexpr double crate_size = 64;
constexpr int frames_between_checks = 10;
constexpr double gravity = 0.3;
constexpr double top_speed = 64;
constexpr std::uint8_t empty_cell = 0;

class ao_all_vase_tracked final : public enemy {
public:
    static constexpr rt::kind class_kind{"ao_all_vase_tracked", &damaging_enemies};

    ao_all_vase_tracked() : enemy(vase_row) { tracked = true; }
};

constexpr spawner_row crate_spawner{.kind = {"ao_all_crate_spawner"},
                                    .tracked = &ao_all_crate_tracked::class_kind,
                                    .depth = ao_all_crate_tracked::base_depth};
constexpr spawner_row vase_spawner_row{.kind = {"ao_all_vase_spawner"},
                                       .tracked = &ao_all_vase_tracked::class_kind};

/// Shows the shards of a vase that was broken on an earlier visit.
class vase_spawner final : public spawner {
public:
    vase_spawner() : spawner(vase_spawner_row) {}

private:
    void on_room_start() override {
        if (map().mark(map().holder(spawn_key)) == spawn_map::gone)
            leave_corpse(world(), position(), depth, vase_row.corpse_spr);
        spawner::on_room_start();
    }
};

} // namespace

ao_all_crate_tracked::ao_all_crate_tracked(burst into)
    : enemy(into == burst::boards ? crate_row : star_puff_crate_row) {
    tracked = true;
}

void ao_all_crate_tracked::set_up() {
    depth += rt::to_int(rt::div(y, crate_size));
    // At random, so that a roomful of crates doesn't check in the same frame.
    timers.arm(ground_check, random().integer(1, frames_between_checks));
    fill_cells(rt::tile_layer::solid);

    const auto break_on = [this](const rt::instance& /*head*/) {
        if (falling_) doom();
    };
    collide_with<pc_all_nilo>(break_on);
    collide_with<enemy>(large_enemies, break_on);
}

void ao_all_crate_tracked::on_room_start() {
    enemy::on_room_start();
    // A gate may have brought it into a fresh tile layer.
    if (!falling_ && timers.idle(removal_timer)) fill_cells(rt::tile_layer::solid);
}

void ao_all_crate_tracked::on_own_timer(int /*slot*/) {
    if (falling_) {
        gain_speed();
        body.move_down(jump_speed);
    }
    const bool was_falling = std::exchange(falling_, !body.on_ground());
    if (falling_ && !was_falling) {
        fill_cells(empty_cell);
        gain_speed();
    } else if (!falling_ && was_falling) {
        fill_cells(rt::tile_layer::solid);
        jump_speed = 0;
    }
    timers.arm(ground_check, falling_ ? 1 : frames_between_checks);
}

void ao_all_crate_tracked::gain_speed() {
    if (jump_speed < top_speed) jump_speed += gravity;
}

void ao_all_crate_tracked::on_death() {
    // It spills now and goes a frame later: a room left meanwhile must not bring it back to spill again.
    mark_gone();
    // It must not land, and turn solid again, in the frame that it has left.
    timers.stop(ground_check);
    if (!falling_) fill_cells(empty_cell);
    spill();
    leave_splatter();
    remove_after(1);
}

void ao_all_crate_tracked::fill_cells(std::uint8_t value) const {
    constexpr double quarter = crate_size / 4;
    for (const double dx : {-quarter, quarter})
        for (const double dy : {-quarter, quarter}) world().room().tiles.set({x + dx, y + dy}, value);
}

void register_breakables(rt::registry& kinds) {
    kinds.add<ao_all_crate_tracked, ao_all_vase_tracked>();
    kinds.add(crate_spawner.kind, [] { return std::make_unique<spawner>(crate_spawner); });
    kinds.add(vase_spawner_row.kind, [] { return std::make_unique<vase_spawner>(); });
}

} // namespace nilo
