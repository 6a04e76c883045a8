/*
 * Turns lines and areas into lists of points. `arched` and `ring_in` build fine lines out of short
 * pieces, `spread_along` and `step_along` mark off even distances on a line, and `step_across`
 * lays a grid over an area. A line counts as closed when its first and last points are exactly
 * equal, and it must have at least one point.
 */
#include "bake/rooms/rows.h"

#include "bake/error.h"

#include <cmath>
#include <numbers>

namespace bake {
namespace {

using line_points = std::vector<rt::vec2>;

constexpr int curve_pieces = 96;
constexpr double slack = 1e-6;

double leg_length(const line_points& line, std::size_t end) {
    return std::hypot(line[end].x - line[end - 1].x, line[end].y - line[end - 1].y);
}

double length_of(const line_points& line) {
    double length = 0;
    for (std::size_t end = 1; end < line.size(); ++end) length += leg_length(line, end);
    return length;
}

rt::vec2 point_at(const line_points& line, double distance) {
    for (std::size_t end = 1; end < line.size(); ++end) {
        const double leg = leg_length(line, end);
        // The strict comparison passes over legs of length 0, so it never divides by 0.
        if (distance < leg) return line[end - 1] + (line[end] - line[end - 1]) * (distance / leg);
        distance -= leg;
    }
    return line.back();
}

line_points spaced(const line_points& line, int count, double gap) {
    line_points points;
    for (int i = 0; i < count; ++i) {
        // Measured from the line's start each time, so rounding doesn't add up.
        const rt::vec2 exact = point_at(line, i * gap);
        points.push_back({std::round(exact.x), std::round(exact.y)});
    }
    return points;
}

// A step of 0 would keep the loops of `step_across` from ending.
void check_step(double step) {
    if (step < 1) throw error("step must be at least 1");
}

} // namespace

line_points arched(const line_points& line, double rise) {
    line_points curve{line.front()};
    for (std::size_t end = 1; end < line.size(); ++end)
        for (int piece = 1; piece <= curve_pieces; ++piece) {
            const double along = 1.0 * piece / curve_pieces;
            // A parabola: with a rise of 32 it lifts 4 * 32 * 0.25 * 0.75 = 24 at a quarter of the
            // leg, 32 at the middle and 0 at the ends. It is subtracted because y grows downwards.
            const rt::vec2 lift{0, 4 * rise * along * (1 - along)};
            curve.push_back(line[end - 1] + (line[end] - line[end - 1]) * along - lift);
        }
    return curve;
}

line_points ring_in(const rt::rect& area) {
    line_points ring;
    for (int piece = 0; piece <= curve_pieces; ++piece) {
        // The remainder brings the last piece back to angle 0, so the ring closes exactly; the
        // computed sine of a full turn isn't quite 0.
        const double angle = 2 * std::numbers::pi * (piece % curve_pieces) / curve_pieces;
        ring.push_back({area.left + area.width() * (1 + std::sin(angle)) / 2,
                        area.top + area.height() * (1 - std::cos(angle)) / 2});
    }
    return ring;
}

line_points spread_along(const line_points& line, int count) {
    if (count < 2) throw error("count must be at least 2");
    // On a length of 100, 5 points are 25 apart if the line is open, but 20 if it is closed.
    return spaced(line, count, length_of(line) / (line.front() == line.back() ? count : count - 1));
}

line_points step_along(const line_points& line, double step) {
    check_step(step);
    // With a length of 100 and a step of 25, an open line gets 5 points, its end included despite
    // rounding. A closed one gets 4, as a fifth would be back on the start.
    const double last = length_of(line) + (line.front() == line.back() ? -slack : slack);
    return spaced(line, static_cast<int>(last / step) + 1, step);
}

line_points step_across(const rt::rect& area, double step) {
    check_step(step);
    line_points points;
    for (double y = area.top; y == area.top || y < area.bottom; y += step)
        for (double x = area.left; x == area.left || x < area.right; x += step) points.push_back({x, y});
    return points;
}

} // namespace bake
