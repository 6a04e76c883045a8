#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace rt {
namespace {

/// Slices of a circle or a ring; smooth enough for the iris over the widest view.
constexpr int circle_segments = 64;

shape_style stroke(colour from, colour to, double alpha) {
    return {.colours = {from, to, to, from}, .alpha = alpha};
}

} // namespace

void canvas::rectangle(vec2 corner, vec2 opposite, const shape_style& style) {
    const rect area{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                    std::max(corner.x, opposite.x) + 1, std::max(corner.y, opposite.y) + 1};
    const auto fill = [&](const rect& part, const corner_colours& colours) {
        add({.corners = corners_of(part), .colours = colours, .alpha = style.alpha * alpha_});
    };
    if (!style.outline || area.width() <= 2 || area.height() <= 2) {
        fill(area, style.colours);
        return;
    }
    const auto [a, b, c, d] = style.colours;
    fill({area.left, area.top, area.right, area.top + 1}, {a, b, b, a});
    fill({area.left, area.bottom - 1, area.right, area.bottom}, {d, c, c, d});
    fill({area.left, area.top + 1, area.left + 1, area.bottom - 1}, {a, a, d, d});
    fill({area.right - 1, area.top + 1, area.right, area.bottom - 1}, {b, b, c, c});
}

void canvas::circle(vec2 centre, double radius, const shape_style& style) {
    if (radius <= 0) return;
    if (style.outline)
        ring(centre, std::max(0.0, radius - 1), radius,
             {.colours = style.colours.top_right, .alpha = style.alpha});
    else
        ring(centre, 0, radius, style);
}

void canvas::ring(vec2 centre, double hole, double radius, const shape_style& style) {
    const colour inside = style.colours.top_left;
    const colour rim = style.colours.top_right;
    vec2 from = polar(1, 0);
    for (int segment = 1; segment <= circle_segments; ++segment) {
        const vec2 to = polar(1, 360.0 * segment / circle_segments);
        add({.corners = {centre + from * hole, centre + from * radius, centre + to * radius,
                         centre + to * hole},
             .colours = {inside, rim, rim, inside},
             .alpha = style.alpha * alpha_});
        from = to;
    }
}

void canvas::line(vec2 from, vec2 to, const shape_style& style, double width) {
    // Through the middles of the end pixels, so that an upright line covers exactly one column.
    constexpr vec2 middle{0.5, 0.5};
    const double heading = direction(from, to);
    const vec2 side = polar(width / 2, heading + 90);
    const vec2 start = from + middle - polar(0.5, heading);
    const vec2 end = to + middle + polar(0.5, heading);
    add({.corners = {start + side, end + side, end - side, start - side},
         .colours = stroke(style.colours.top_left, style.colours.top_right, 1).colours,
         .alpha = style.alpha * alpha_});
}

void canvas::triangle(vec2 a, vec2 b, vec2 c, const shape_style& style) {
    const corner_colours& tints = style.colours;
    if (!style.outline) {
        add({.corners = {a, b, c, c}, .colours = tints, .alpha = style.alpha * alpha_});
        return;
    }
    line(a, b, stroke(tints.top_left, tints.top_right, style.alpha));
    line(b, c, stroke(tints.top_right, tints.bottom_right, style.alpha));
    line(c, a, stroke(tints.bottom_right, tints.top_left, style.alpha));
}

} // namespace rt
