/*
 * Keeps the last seven positions of a fast move and stamps the shared surface again at up to three
 * of them. The list fills while speeding; afterwards a full list keeps sliding toward the player
 * while the brightness falls, and then everything resets.
 */
#include "game/player/ghost_trail.h"

#include "runtime/drawing/canvas.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double fade_rate = 0.04;

struct ghost {
    int entry;
    double paleness;
    double fainter_by;
};
// At the full 0.7 they show at 0.3, 0.5 and 0.7, so the oldest vanishes first.
constexpr std::array<ghost, 3> ghosts{{{0, 0.4, 0.4}, {3, 0.6, 0.2}, {5, 0.8, 0}}};
constexpr double tint_strength = 0.9;

} // namespace

void ghost_trail::record(rt::vec2 position) {
    if (filled_ == capacity)
        std::shift_left(places_.begin(), places_.end(), 1);
    else
        ++filled_;
    places_[static_cast<std::size_t>(filled_ - 1)] = position;
}

void ghost_trail::update(rt::vec2 position, bool speeding) {
    if (speeding) {
        alpha_ = full_alpha;
        record(position);
    } else if (alpha_ <= 0) {
        *this = {};
    } else if (filled_ > 0) {
        alpha_ -= fade_rate;
        // A shorter list is left where it is, as recording would lengthen it.
        if (filled_ == capacity) record(position);
    }
}

void ghost_trail::shift(rt::vec2 by) {
    for (rt::vec2& place : places_) place += by;
}

void ghost_trail::draw(rt::canvas& target, rt::vec2 anchor) const {
    for (const ghost& each : ghosts) {
        if (filled_ <= each.entry || alpha_ <= each.fainter_by) continue;
        const auto blue = target.shade(rt::tint_shader{each.paleness, each.paleness, 1, tint_strength});
        target.stamp(rt::surface::shared, (*this)[each.entry] - anchor, {.alpha = alpha_ - each.fainter_by});
    }
}

} // namespace nilo
