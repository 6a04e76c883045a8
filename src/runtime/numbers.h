#pragma once

#include "runtime/geometry.h"

#include <cmath>
#include <string>

// The game's arithmetic. Angles are degrees, counterclockwise on screen, 0 pointing right.
namespace rt {

/// Degrees in a whole turn, and in its half and quarter.
inline constexpr int full_turn = 360;
inline constexpr int half_turn = 180;
inline constexpr int quarter_turn = 90;

/// Halves go to the even neighbour.
inline double round(double value) {
    return std::nearbyint(value);
}

/// The remainder of a real division; it takes the sign of `value`.
inline double mod(double value, double divisor) {
    return std::fmod(value, divisor);
}

/// The whole quotient, truncated toward zero.
inline double div(double value, double divisor) {
    return std::trunc(value / divisor);
}

/// `value` brought into [0, period).
double wrap(double value, double period);

/// `value` moved by `rate` toward `goal`, and never past it.
double approach(double value, double goal, double rate);

/// -1, 0 or 1.
constexpr int sign(double value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

/// Truncates toward zero. Values beyond an int saturate, and not-a-number gives 0.
int to_int(double value);
int floor_to_int(double value);
int ceil_to_int(double value);
int round_to_int(double value);

/// Exact at multiples of 90 degrees.
double sin_degrees(double angle);
double cos_degrees(double angle);

/// The offset of `length` pixels toward `angle`.
vec2 polar(double length, double angle);
/// `offset` turned about the origin.
vec2 rotated(vec2 offset, double angle);
/// The heading from one point to another, in [0, 360).
double direction(vec2 from, vec2 to);
double distance(vec2 from, vec2 to);
/// The shortest turn that takes `from` to `to`, in (-180, 180].
double angle_difference(double to, double from);

/// Whole values have no point, others two decimals; never padded.
std::string to_text(double value);
/// A time in whole seconds, or minutes, as minutes, or hours, a colon and two digits: 65.5 is "1:05".
std::string time_text(double time);

} // namespace rt
