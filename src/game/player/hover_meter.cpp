/*
 * Runs a hover's brightness up and then down, and reports when it has run out.
 */
#include "game/player/hover_meter.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double wax_rate = 0.1;
constexpr double wane_rate = 0.04;

} // namespace

bool hover_meter::sustain(rt::vec2 at, double hover_time) {
    position = at;
    if (waning) {
        if (alpha <= 0) return false;
        fade();
    } else if (alpha < hover_time) {
        alpha += wax_rate;
    } else {
        // From here the hover lasts about 25 more frames, at 0.04 each, whatever hover_time was.
        alpha = 1;
        waning = true;
    }
    return true;
}

void hover_meter::fade() {
    alpha = std::clamp(alpha - wane_rate, 0.0, 1.0);
}

} // namespace nilo
