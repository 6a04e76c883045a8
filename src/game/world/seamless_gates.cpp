#include "game/attacks/pa_parent.h"
#include "game/core/room_grid.h"
#include "game/enemies/families.h"
#include "game/player/player.h"
#include "game/progression/pickups/pickup.h"
#include "game/world/level_objects.h"
#include "game/world/neighbours.h"
#include "ids/art_world.h"

namespace nilo {
namespace {

/// The lines are x or y coordinates, whichever the heading runs along.
struct gate_row {
    rt::kind kind;
    rt::vec2 heading;
    double edge;        ///< The dreamer crosses when beyond it.
    double enemy_line;  ///< Enemies and pickups that reach it come along.
    double attack_line; ///< Likewise attacks.
};

constexpr auto gates = std::to_array<gate_row>({
    {{"ao_all_rightgate_perfect"}, eastward, room_core.right, 1920, 1440},
    {{"ao_all_leftgate_perfect"}, westward, room_core.left, 960, 1440},
    {{"ao_all_upgate_perfect"}, northward, room_core.top, 576, 1120},
    {{"ao_all_downgate_perfect"}, southward, room_core.bottom, 832, 288},
});

/// Swaps the room for its neighbour, whose margin shows the same scenery, and moves everything near the edge
/// by one cell so that nothing is seen to happen.
class seamless_gate final : public actor {
public:
    explicit seamless_gate(const gate_row& row) : actor(row.kind), row_(row) {}

private:
    void on_create() override {
        const rt::room_id here = world().room().id();
        target_rm_ = sense() > 0 ? here.next() : here.previous();
        cover_margin();
        collide_with<pc_all_nilo>([this](pc_all_nilo& player) { cross(player); });
    }

    void on_placed(const rt::properties& given) override {
        const rt::room_id neighbour = neighbouring_room(world(), row_.heading).value_or(target_rm_);
        target_rm_ = room_property(given, "target_rm", neighbour);
    }

    void cover_margin() {
        rt::rect margin = world().room().bounds();
        if (sideways())
            (sense() > 0 ? margin.left : margin.right) = row_.edge;
        else
            (sense() > 0 ? margin.top : margin.bottom) = row_.edge;
        mask = spr::ao_all_blank;
        move_to({margin.left, margin.top});
        scale = rt::vec2{margin.width(), margin.height()} * (1.0 / rt::tile_layer::cell_size);
    }

    void cross(pc_all_nilo& player) {
        // At a corner two gates are touched at once; the second has its turn in the next room.
        if (world().room_change_pending() || beyond(row_.edge, player) <= 0) return;
        player.carry(shift());
        carry_family(damaging_enemies, row_.enemy_line);
        carry_family(pa_parent::class_kind, row_.attack_line);
        carry_family(ao_pickup_parent::class_kind, row_.enemy_line);
        world().go_to(target_rm_);
    }

    void carry_family(const rt::kind& family, double line) const {
        for (actor& each : world().all<actor>(family))
            if (beyond(line, each) >= -along(each.drawn_size())) each.carry(shift());
    }

    bool sideways() const { return row_.heading.x != 0; }
    double along(rt::vec2 pair) const { return sideways() ? pair.x : pair.y; }
    double sense() const { return along(row_.heading); }
    double beyond(double line, const actor& who) const { return sense() * (along(who.position()) - line); }
    rt::vec2 shift() const { return row_.heading * -along(room_cell_size); }

    const gate_row& row_;
    rt::room_id target_rm_;
};

} // namespace

void register_seamless_gates(rt::registry& kinds) {
    kinds.add_rows<seamless_gate>(gates);
}

} // namespace nilo
