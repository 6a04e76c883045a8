/*
 * Moves an owner through the tile layer by reading single points around its box. Vertical moves
 * and moves up to a wall advance pixel by pixel until a probe is blocked, while walk_step tries
 * the whole stride first and falls back on climbing or closing the gap. Ground comes from three
 * sources: tiles, one-way cells and platform objects; check_below asks for all three, move_down
 * leaves out the objects. The y axis points down, so a lift is subtracted.
 */
#include "game/bodies/tile_body.h"

#include "game/bodies/platform_parent.h"

#include <cmath>

namespace nilo {

using enum platform_tile_kind;

/// A side is felt at four heights: its two ends, and one cell in from each.
struct tile_body::side_rules {
    probe_rule top;
    probe_rule middle;
    probe_rule bottom;
    /// A middle probe that reads the same kind as the far end is taken for more of the same slope.
    bool skips_repeats = true;
};

struct tile_body::feet {
    tile_probe left;
    tile_probe right;

    /// On a slope only the uphill foot counts. Astride its crest, the cell holds like a block.
    bool on_tiles() const {
        // When both feet read slope_up, the left one hangs over the low side and is ignored; the
        // right one decides. With slope_down it is the reverse.
        const bool same_kind = left.kind == right.kind;
        const bool left_hangs = same_kind && left.kind == slope_up;
        const bool right_hangs = same_kind && right.kind == slope_down;
        return (!left_hangs && left.blocked({.by_diagonal = {slope_down}})) ||
               (!right_hangs && right.blocked({.by_diagonal = {slope_up}}));
    }
};

namespace {

constexpr probe_rule under_ceilings{.by_diagonal = {ceiling_left, ceiling_right}};
constexpr probe_rule over_floors{.by_diagonal = {slope_down, slope_up}};
constexpr tile_kinds without_grip{empty, one_way, slick};

/// How many of the next ceil(distance) pixels can be entered, given a test of the n-th.
template <class Blocked>
int free_pixels(double distance, Blocked blocked) {
    // A distance of 2.5 tests pixels 1, 2 and 3 and may return 3; zero or less returns 0. Stopping
    // at the first blocked pixel keeps thin obstacles from being jumped over.
    int taken = 0;
    while (taken < distance && !blocked(taken + 1)) ++taken;
    return taken;
}

} // namespace

tile_probe tile_body::probe(double dx, double dy) const {
    return {owner_.world().room().tiles, {owner_.x + dx, owner_.y + dy}};
}

tile_body::feet tile_body::feet_at(double dy) const {
    return {probe(left_bb, dy), probe(right_bb, dy)};
}

bool tile_body::side_blocked(double dx, double lift, const side_rules& rules) const {
    constexpr double cell = rt::tile_layer::cell_size;
    const tile_probe top = probe(dx, top_bb - lift);
    const tile_probe bottom = probe(dx, bottom_bb - lift);
    const auto middle_blocked = [&](double dy, const tile_probe& far_end) {
        const tile_probe middle = probe(dx, dy - lift);
        // A solid middle cell skipped here is not lost: its far end reads solid too and has
        // already blocked the side.
        return !(rules.skips_repeats && middle.kind == far_end.kind) && middle.blocked(rules.middle);
    };
    return top.blocked(rules.top) || bottom.blocked(rules.bottom) || middle_blocked(top_bb + cell, bottom) ||
           middle_blocked(bottom_bb - cell, top);
}

bool tile_body::lands_on_one_way(const tile_probe& foot) const {
    // The box must still be above the cell: with the cell's top at y 64, a bottom row at 63 lands
    // and one at 64 passes, so a jump from below is not caught halfway.
    return foot.kind == one_way && !act_fallbelow && owner_.y + bottom_bb < foot.cell_top();
}

bool tile_body::lands_on_platform(const tile_probe& foot) const {
    if (foot.kind != empty || act_fallbelow) return false;
    // Looks one pixel above the foot. For on_ground that is the box's own bottom row, so standing
    // means overlapping the platform by that row.
    auto* platform = owner_.world().at_point<ao_platform_parent>({foot.point.x, foot.point.y - 1});
    if (platform) platform->bear(owner_);
    return platform != nullptr;
}

bool tile_body::check_above(double dy) const {
    return probe(left_bb, dy).blocked(under_ceilings) || probe(right_bb, dy).blocked(under_ceilings);
}

bool tile_body::check_below(double dy) const {
    const feet both = feet_at(dy);
    // Both feet are always tried, since each may be the first to tread on a block of its own.
    const bool left_borne = lands_on_platform(both.left);
    const bool right_borne = lands_on_platform(both.right);
    return left_borne || right_borne || both.on_tiles() || lands_on_one_way(both.left) ||
           lands_on_one_way(both.right);
}

bool tile_body::check_passthrough(double dy) const {
    return feet_at(dy).on_tiles();
}

bool tile_body::check_side(double dx, double lift) const {
    static constexpr side_rules any_obstacle{under_ceilings, {}, over_floors};
    return side_blocked(dx, lift, any_obstacle);
}

bool tile_body::check_wall(double dx) const {
    static constexpr side_rules wall_with_grip{.top = {without_grip, under_ceilings.by_diagonal},
                                               .middle = {without_grip},
                                               .bottom = {without_grip, over_floors.by_diagonal},
                                               .skips_repeats = false};
    return side_blocked(dx, 0, wall_with_grip);
}

// Sideways, only the slopes whose slanted side faces the mover are met at their diagonal.

void tile_body::move_left(double distance) {
    static constexpr side_rules leftward{{.by_diagonal = {ceiling_left}}, {}, {.by_diagonal = {slope_down}}};
    owner_.x -= free_pixels(distance, [this](int n) { return side_blocked(left_bb - n, 0, leftward); });
}

void tile_body::move_right(double distance) {
    static constexpr side_rules rightward{{.by_diagonal = {ceiling_right}}, {}, {.by_diagonal = {slope_up}}};
    owner_.x += free_pixels(distance, [this](int n) { return side_blocked(right_bb + n, 0, rightward); });
}

void tile_body::move_up(double distance) {
    owner_.y -= free_pixels(distance, [this](int n) { return check_above(top_bb - n); });
}

void tile_body::move_down(double distance) {
    // owner_.y changes only after the search, so every n judges one-way cells from the height at
    // which the move began.
    owner_.y += free_pixels(distance, [this](int n) {
        const feet both = feet_at(bottom_bb + n);
        return both.on_tiles() || lands_on_one_way(both.left) || lands_on_one_way(both.right);
    });
}

void tile_body::settle(double distance) {
    owner_.y += free_pixels(distance, [this](int n) { return check_below(bottom_bb + n); });
}

double tile_body::stride(double speed) {
    return speed > 0 ? std::ceil(speed) : std::floor(speed);
}

step_outcome tile_body::walk_step(double speed, step_stance stance) {
    if (speed == 0) return step_outcome::free;
    const double step = stride(speed);
    const double length = std::abs(step);

    if (!check_side(beside(step))) {
        owner_.x += step;
        // Without ground in these rows the owner keeps its height, so walking off a ledge is not
        // mistaken for going downhill. At length 3 the rows 4 and 2 below the box are tried.
        if (stance.grounded && (check_below(bottom_bb + 1 + length) || check_below(bottom_bb + 2)))
            settle(length);
        return step_outcome::free;
    }

    // Diagonals rise one pixel per pixel of travel, so a stride of 3 is tried again 3 pixels
    // higher.
    const bool wall = check_side(beside(step), length);
    if (wall || !stance.climbs) {
        step > 0 ? move_right(length) : move_left(length);
    } else {
        owner_.y -= length;
        owner_.x += step;
        // Takes back the excess height: after rising 3 onto ground only 1 pixel higher, it comes
        // down 2.
        settle(length);
    }
    return wall ? step_outcome::wall : step_outcome::slope;
}

} // namespace nilo
