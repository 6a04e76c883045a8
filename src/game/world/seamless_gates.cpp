#include "game/core/room_grid.h"
#include "game/families/enemy_families.h"
#include "game/families/pa_parent.h"
#include "game/families/pickup_family.h"
#include "game/player/player.h"
#include "game/world/level_objects.h"
#include "game/world/seamless_gate.h"
#include "ids/art_world.h"

namespace nilo {

void seamless_gate::on_create() {
    const rt::room_id here = world().room().id();
    target_rm_ = sense() > 0 ? here.next() : here.previous();
    cover_margin();
    collide_with<pc_all_nilo>([this](pc_all_nilo& player) { cross(player); });
}

void seamless_gate::on_placed(const rt::properties& given) {
    const rt::room_id neighbour = neighbouring_room(world(), row_.heading).value_or(target_rm_);
    target_rm_ = room_property(given, "target_rm", neighbour);
}

void seamless_gate::cover_margin() {
    rt::rect margin = world().room().bounds();
    if (sideways())
        (sense() > 0 ? margin.left : margin.right) = row_.edge;
    else
        (sense() > 0 ? margin.top : margin.bottom) = row_.edge;
    mask = spr::ao_all_blank;
    move_to({margin.left, margin.top});
    scale = rt::vec2{margin.width(), margin.height()} * (1.0 / rt::tile_layer::cell_size);
}

void seamless_gate::cross(pc_all_nilo& player) {
    // At a corner two gates are touched at once; the second has its turn in the next room.
    if (world().room_change_pending() || beyond(row_.edge, player) <= 0) return;
    // A fallen dreamer drops through the floor while the iris closes; he restarts at the flag, and the room
    // beyond is no part of that.
    if (player.stats().player_currenthp <= 0) return;
    player.carry(shift());
    carry_family(damaging_enemies, row_.enemy_line);
    carry_family(pa_parent::class_kind, row_.attack_line);
    carry_family(pickup_family, row_.enemy_line);
    on_crossed(shift());
    world().go_to(target_rm_);
}

void seamless_gate::carry_family(const rt::kind& family, double line) const {
    for (actor& each : world().all<actor>(family))
        if (beyond(line, each) >= -along(each.drawn_size())) each.carry(shift());
}

rt::vec2 seamless_gate::shift() const {
    return row_.heading * -along(room_cell_size);
}

void register_seamless_gates(rt::registry& kinds) {
    kinds.add_rows<seamless_gate>(seamless_gate_rows);
}

} // namespace nilo
