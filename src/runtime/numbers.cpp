#include "runtime/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

#include <fmt/core.h>

namespace rt {
namespace {

/// Below this size a double holds every whole number exactly.
constexpr double exact_whole_numbers_below = 0x1p52;

/// Whether `mod(angle, half_turn) == 0`, without the library's remainder, which particles would call twice a
/// frame each. Only a whole number can be a whole number of half turns, and nearly every angle has a
/// fraction, which takes no division to see; a whole one is tested in whole numbers. Larger angles,
/// infinities and not-a-number are left to the library.
bool whole_half_turns(double angle) {
    if (!(std::abs(angle) < exact_whole_numbers_below)) return mod(angle, half_turn) == 0;
    const auto whole = static_cast<std::int64_t>(angle);
    return static_cast<double>(whole) == angle && whole % half_turn == 0;
}

} // namespace

double approach(double value, double goal, double rate) {
    return value < goal ? std::min(value + rate, goal) : std::max(value - rate, goal);
}

double wrap(double value, double period) {
    const double rest = mod(value, period);
    if (rest >= 0) return rest;
    // A tiny negative rest can round up to the period itself.
    return rest + period < period ? rest + period : 0;
}

int to_int(double value) {
    using limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, limits::min(), limits::max()));
}

int floor_to_int(double value) {
    return to_int(std::floor(value));
}

int ceil_to_int(double value) {
    return to_int(std::ceil(value));
}

int round_to_int(double value) {
    return to_int(round(value));
}

double sin_degrees(double angle) {
    return whole_half_turns(angle) ? 0 : std::sin(angle * std::numbers::pi / half_turn);
}

double cos_degrees(double angle) {
    return whole_half_turns(angle + quarter_turn) ? 0 : std::cos(angle * std::numbers::pi / half_turn);
}

namespace {

struct sine_and_cosine {
    double sine = 0;
    double cosine = 0;
};

/// `sin_degrees` and `cos_degrees` of one angle, worked out together: the library's joint sine and cosine
/// gives the same bits as each on its own, in less time than the two. Particles move by it every frame.
sine_and_cosine sin_cos_degrees(double angle) {
    double sine = 0;
    double cosine = 0;
    ::sincos(angle * std::numbers::pi / half_turn, &sine, &cosine);
    if (whole_half_turns(angle)) sine = 0;
    if (whole_half_turns(angle + quarter_turn)) cosine = 0;
    return {sine, cosine};
}

} // namespace

vec2 polar(double length, double angle) {
    const auto [sine, cosine] = sin_cos_degrees(angle);
    return {length * cosine, -length * sine};
}

vec2 rotated(vec2 offset, double angle) {
    if (angle == 0) return offset;
    const auto [sine, cosine] = sin_cos_degrees(angle);
    return {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
}

double direction(vec2 from, vec2 to) {
    return wrap(std::atan2(from.y - to.y, to.x - from.x) * half_turn / std::numbers::pi, full_turn);
}

double distance(vec2 from, vec2 to) {
    const vec2 span = to - from;
    return std::sqrt(span.x * span.x + span.y * span.y);
}

double angle_difference(double to, double from) {
    const double turn = mod(to - from, full_turn);
    if (turn > half_turn) return turn - full_turn;
    return turn <= -half_turn ? turn + full_turn : turn;
}

std::string to_text(double value) {
    if (value == 0) return "0";
    return value == std::floor(value) ? fmt::format("{:.0f}", value) : fmt::format("{:.2f}", value);
}

std::string time_text(double time) {
    constexpr int smaller_per_larger = 60; ///< Seconds to a minute, or minutes to an hour.
    const int whole = floor_to_int(time);
    return fmt::format("{}:{:02}", whole / smaller_per_larger, whole % smaller_per_larger);
}

} // namespace rt
