#pragma once

#include "game/bodies/tile_probes.h"

namespace rt {
class instance;
}

namespace nilo {

/// The box that meets the tiles, as offsets from a position. Both ends are included.
struct tile_box {
    double top_bb = 0;
    double bottom_bb = 0;
    double left_bb = 0;
    double right_bb = 0;
};

/// What a horizontal step ran into.
enum class step_outcome {
    free,
    slope, ///< Blocked, but free one step higher.
    wall,
};

/// How an actor stands when it takes a horizontal step.
struct step_stance {
    bool grounded = true; ///< It follows a floor that falls away.
    bool climbs = true;   ///< It walks up slopes and low steps.
};

/// Lets an instance feel the room's tiles and move against them:
/// `tile_body body{*this, {-37, 45, -13, 12}};`. Offsets are measured from the owner's position.
class tile_body : public tile_box {
public:
    explicit tile_body(rt::instance& owner, const tile_box& box = {}) : tile_box(box), owner_(owner) {}

    /// While set, one-way cells and platform objects are no ground.
    bool act_fallbelow = false;

    void resize(const tile_box& box) { static_cast<tile_box&>(*this) = box; }

    /// Whether either top corner is blocked in the row `dy`.
    bool check_above(double dy) const;
    /// Whether either foot finds ground in the row `dy`. A platform object that it finds is told so.
    bool check_below(double dy) const;
    /// Whether either foot finds ground that cannot be dropped through.
    bool check_passthrough(double dy) const;
    bool on_ground() const { return check_below(bottom_bb + 1); }

    /// Whether the column `dx` is blocked along the side of the box, or of the box `lift` pixels higher.
    bool check_side(double dx, double lift = 0) const;
    /// Whether the column `dx` holds a wall that can be slid down and jumped off.
    bool check_wall(double dx) const;
    /// The offset of the column that lies `reach` beyond the right edge, or beyond the left if negative.
    double beside(double reach) const { return reach + (reach < 0 ? left_bb : right_bb); }

    // Each moves the owner by at most ceil(distance) pixels and stops flush against the tiles.
    void move_left(double distance);
    void move_right(double distance);
    void move_up(double distance);
    void move_down(double distance);

    /// The whole pixels, with sign, that a step at this speed covers.
    static double stride(double speed);
    /// One frame's horizontal motion along floors and slopes and up to walls.
    step_outcome walk_step(double speed, step_stance stance = {});

private:
    struct side_rules;
    struct feet;

    tile_probe probe(double dx, double dy) const;
    feet feet_at(double dy) const;
    bool side_blocked(double dx, double lift, const side_rules& rules) const;
    bool lands_on_one_way(const tile_probe& foot) const;
    bool lands_on_platform(const tile_probe& foot) const;
    /// Down by at most ceil(distance) pixels onto what the feet walk on, a platform object included. The test
    /// for a floor within reach also finds a block under feet that already stand on it, and `move_down`,
    /// which falls through platform objects, would then take them through it.
    void settle(double distance);

    rt::instance& owner_;
};

} // namespace nilo
