/*
 * Builds temporary walls out of single cells that write themselves into the room's tile layer.
 * Each cell remembers the tile it replaces, turns solid by the closing timer, and on open() waits,
 * fades and puts the old tile back before it destroys itself. The free functions lay rows of cells
 * and open them by room or by column.
 */
#include "game/world/blockade.h"

#include "ids/art_world.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>

namespace nilo {

struct ao_all_blockade::row {
    const rt::kind& kind;
    rt::sprite_id sprite;
    // It is drawn as a stack, in steps from its own place; the topmost copy comes first.
    int top_copy = 0;
    int bottom_copy = 0;
};

namespace {

constexpr double cell_size = rt::tile_layer::cell_size;
constexpr double stack_step = 17;
constexpr int opening_delay = 10;
constexpr double fade_step = 0.04;

constexpr auto rows = std::to_array<ao_all_blockade::row>({
    {ao_all_blockade::class_kind, spr::ao_all_blockade},
    {ao_all_blockade::left_kind, spr::ao_all_blockade_left},
    {ao_all_blockade::right_kind, spr::ao_all_blockade_right},
    {ao_all_blockade::up_kind, spr::ao_all_blockade_up, -1, 2},
    {ao_all_blockade::down_kind, spr::ao_all_blockade_down, -3, 0},
});

} // namespace

ao_all_blockade::ao_all_blockade(const row& look) : actor(look.kind), look_(look) {}

void ao_all_blockade::on_create() {
    sprite = look_.sprite;
    image_speed = 0;
    timers.arm(closing, 1);
}

bool ao_all_blockade::open() {
    if (timers.running(opening)) return false;
    // The delay is longer than the single frame of the closing timer, so data_old_ has been filled
    // before the fade can restore it.
    timers.arm(opening, opening_delay);
    return true;
}

void ao_all_blockade::on_timer(int slot) {
    if (slot == opening) return fade();
    rt::tile_layer& tiles = world().room().tiles;
    // Must be read before the cell is overwritten, or the solid tile would be restored and the way
    // would stay barred.
    data_old_ = tiles.at(cell());
    tiles.set(cell(), rt::tile_layer::solid);
}

void ao_all_blockade::fade() {
    // The timer rearms itself for each step of 0.04, so a full fade takes about 25 frames. The
    // cell stays solid until a firing finds alpha at 0.
    if (alpha > 0) {
        alpha = std::max(alpha - fade_step, 0.0);
        timers.arm(opening, 1);
        return;
    }
    world().room().tiles.set(cell(), data_old_);
    destroy();
}

rt::vec2 ao_all_blockade::cell() const {
    // The middle of the cell, so that the tile lookup doesn't fall on a border between two cells.
    return position() + rt::vec2{cell_size / 2, cell_size / 2};
}

void ao_all_blockade::on_draw(rt::canvas& target) {
    // The up kind runs from -1 to 2, which draws four copies at -17, 0, 17 and 34 from y.
    for (int copy = look_.top_copy; copy <= look_.bottom_copy; ++copy)
        target.sprite(sprite, 0, {x, y + copy * stack_step}, {.alpha = alpha});
}

void lay_blockades(rt::world& world, const rt::kind& kind, rt::vec2 from, rt::vec2 step, int count) {
    for (int each = 0; each < count; ++each)
        world.create(kind, from + step * (each * cell_size), ao_all_blockade::usual_depth);
}

bool open_blockades(const rt::world& world) {
    bool opened = false;
    // open() stands on the left of the || on purpose: the other way round, the first success would
    // keep the rest from being opened.
    for (ao_all_blockade& each : world.all<ao_all_blockade>()) opened = each.open() || opened;
    return opened;
}

void open_blockades_at(const rt::world& world, double x) {
    for (ao_all_blockade& each : world.all<ao_all_blockade>())
        if (each.x == x) each.open();
}

void register_blockades(rt::registry& kinds) {
    kinds.add_rows<ao_all_blockade>(rows);
}

} // namespace nilo
