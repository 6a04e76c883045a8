#pragma once

#include "game/actor.h"
#include "game/placing/neighbours.h"

#include <algorithm>
#include <array>

namespace nilo {

class pc_all_nilo;

/// The lines are x or y coordinates, whichever the heading runs along.
struct gate_row {
    rt::kind kind;
    rt::vec2 heading;
    double edge;        ///< The dreamer crosses when beyond it.
    double enemy_line;  ///< Enemies and pickups that reach it come along.
    double attack_line; ///< Likewise attacks.
};

inline constexpr auto seamless_gate_rows = std::to_array<gate_row>({
    {{"ao_all_rightgate_perfect"}, eastward, room_core.right, 1920, 1440},
    {{"ao_all_leftgate_perfect"}, westward, room_core.left, 960, 1440},
    {{"ao_all_upgate_perfect"}, northward, room_core.top, 576, 1120},
    {{"ao_all_downgate_perfect"}, southward, room_core.bottom, 832, 288},
});

/// The plain gate of that heading under another name, for a kind that crosses the same way.
constexpr gate_row seamless_gate_like(rt::vec2 heading, std::string_view name) {
    gate_row row = *std::ranges::find(seamless_gate_rows, heading, &gate_row::heading);
    row.kind = {name};
    return row;
}

/// Swaps the room for its neighbour, whose margin shows the same scenery, and moves everything near the edge
/// by one cell so that nothing is seen to happen.
class seamless_gate : public actor {
public:
    /// The row must be a constant.
    explicit seamless_gate(const gate_row& row) : actor(row.kind), row_(row) {}

protected:
    /// After the dreamer and all that goes with him have been moved by `shift`, before the room changes.
    virtual void on_crossed(rt::vec2 /*shift*/) {}

private:
    void on_create() override;
    void on_placed(const rt::properties& given) override;

    void cover_margin();
    void cross(pc_all_nilo& player);
    void carry_family(const rt::kind& family, double line) const;

    bool sideways() const { return row_.heading.x != 0; }
    double along(rt::vec2 pair) const { return sideways() ? pair.x : pair.y; }
    double sense() const { return along(row_.heading); }
    double beyond(double line, const actor& who) const { return sense() * (along(who.position()) - line); }
    rt::vec2 shift() const;

    const gate_row& row_;
    rt::room_id target_rm_;
};

} // namespace nilo
