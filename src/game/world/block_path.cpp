/*
 * Turns a path's name into a closed loop of points and computes where a block is on it after a
 * given distance. The constructor lays the named offsets out from the start, and leg_after closes
 * the loop by leading from the last point to the first. Asking for a place needs at least one
 * point, so empty() must be checked first.
 */
#include "game/world/block_path.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <array>

namespace nilo {
namespace {

struct named_path {
    std::string_view name;
    std::array<rt::vec2, 4> corners; ///< From the start, up to the first {0, 0}.
};

// Corners are offsets from the start, not from the corner before. A single corner makes two legs,
// out and back: short_west has a lap of 320.
constexpr auto named_paths = std::to_array<named_path>({
    {"short_west", {{{-160, 0}}}},
    {"up", {{{0, -320}}}},
    {"down", {{{0, 320}}}},
    {"west", {{{-320, 0}}}},
    {"east", {{{320, 0}}}},
    {"diagonal", {{{320, 320}}}},
    {"long_down", {{{0, 750}}}},
    // Clockwise round 576 x 480.
    {"wheel_lower_left", {{{0, -480}, {576, -480}, {576, 0}}}},
    {"wheel_lower_right", {{{-576, 0}, {-576, -480}, {0, -480}}}},
    {"wheel_upper_left", {{{576, 0}, {576, 480}, {0, 480}}}},
    {"wheel_upper_right", {{{0, 480}, {-576, 480}, {-576, 0}}}},
    // Round 192 x 992, from a corner or from a long side.
    {"lift_cw_upper_left", {{{192, 0}, {192, 992}, {0, 992}}}},
    {"lift_cw_lower_right", {{{-192, 0}, {-192, -992}, {0, -992}}}},
    {"lift_cw_left", {{{0, -608}, {192, -608}, {192, 384}, {0, 384}}}},
    {"lift_cw_right", {{{0, 608}, {-192, 608}, {-192, -384}, {0, -384}}}},
    {"lift_ccw_upper_right", {{{-192, 0}, {-192, 992}, {0, 992}}}},
    {"lift_ccw_lower_left", {{{192, 0}, {192, -992}, {0, -992}}}},
    {"lift_ccw_left", {{{0, 608}, {192, 608}, {192, -384}, {0, -384}}}},
    {"lift_ccw_right", {{{0, -608}, {-192, -608}, {-192, 384}, {0, 384}}}},
});

} // namespace

rt::vec2 unit_steps(rt::vec2 from, rt::vec2 to) {
    return {1.0 * rt::sign(to.x - from.x), 1.0 * rt::sign(to.y - from.y)};
}

block_path::block_path(std::string_view name, rt::vec2 start) {
    const auto* found = std::ranges::find(named_paths, name, &named_path::name);
    if (found == named_paths.end()) return;
    points_.push_back(start);
    for (const rt::vec2 corner : found->corners)
        if (corner != rt::vec2{}) points_.push_back(start + corner);
}

double block_path::length_of(int leg) const {
    const rt::vec2 span = end_of(leg) - start_of(leg);
    return std::max(std::abs(span.x), std::abs(span.y));
}

block_path::spot block_path::after(double distance) const {
    double lap = 0;
    for (int leg = 0; leg < std::ssize(points_); ++leg) lap += length_of(leg);

    double left = rt::wrap(distance, lap);
    int leg = 0;
    // In wheel_lower_left the lap is 2112. A distance of 500 uses up the first leg of 480 and
    // leaves 20 on the second, which gives start + {20, -480}. A distance that ends on a corner
    // belongs to the leg that starts there.
    for (; left >= length_of(leg); leg = leg_after(leg)) left -= length_of(leg);
    return {start_of(leg) + unit_steps(start_of(leg), end_of(leg)) * left, leg};
}

} // namespace nilo
