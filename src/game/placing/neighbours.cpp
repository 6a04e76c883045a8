/*
 * Finds the room next to the current one by the grid cell in its name, and shifts spots on the
 * looping highway so that both rooms of a row agree on a spawn key.
 */
#include "game/placing/neighbours.h"

#include "game/core/room_grid.h"
#include "ids/rooms.h"
#include "runtime/numbers.h"
#include "runtime/world/world.h"

namespace nilo {
namespace {

constexpr int highway_columns = 2;

} // namespace

bool on_highway(rt::room_id room) {
    // Relies on the highway's rooms having consecutive ids.
    return room >= rm::bed_b_00_01 && room <= rm::bed_d_01_03;
}

std::optional<rt::room_id> neighbouring_room(const rt::world& world, rt::vec2 step) {
    const rt::room& here = world.room();
    // Any step out of this room leads back into it.
    if (here.id() == rm::ift_a_00_00) return here.id();

    room_cell wanted = cell_of_room(here.name());
    wanted.column += rt::sign(step.x);
    wanted.row += rt::sign(step.y);
    // Adding the width first keeps the remainder from going negative: west of column 0 is (-1 + 2)
    // % 2 = 1, and east of column 1 is (2 + 2) % 2 = 0.
    if (on_highway(here.id())) wanted.column = (wanted.column + highway_columns) % highway_columns;

    for (rt::room_id each; const rt::room_asset* room = world.assets().find(each); each = each.next()) {
        const room_cell cell = cell_of_room(room->name);
        if (cell.zone == wanted.zone && cell.origin() == wanted.origin()) return each;
    }
    return std::nullopt;
}

rt::vec2 keyed_spot(const rt::world& world, rt::vec2 spot) {
    const rt::room& here = world.room();
    // Further east the room overlaps the second one's western side, where the two keys agree as they are.
    const bool wraps =
        on_highway(here.id()) && cell_of_room(here.name()).column == 0 && spot.x < room_cell_size.x;
    return wraps ? spot + eastward * (highway_columns * room_cell_size.x) : spot;
}

} // namespace nilo
