#pragma once

namespace rt {

/// A point or an offset in pixels; y grows downward.
struct vec2 {
    double x = 0;
    double y = 0;

    constexpr vec2 operator+(vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr vec2 operator-(vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr vec2& operator+=(vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const vec2&) const = default;
};

/// An upright area given by its edges: one of 32 x 32 pixels at the origin is {0, 0, 32, 32}.
struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr rect moved(vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr bool contains(vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    /// Like `contains`, with every edge outside.
    constexpr bool surrounds(vec2 p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
    /// Areas that only share an edge do not overlap.
    constexpr bool overlaps(const rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr bool operator==(const rect&) const = default;
};

} // namespace rt
