#pragma once

#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace rt {
class canvas;
class instance;
} // namespace rt

namespace nilo {

/// The note that tells what was gained: it rises, ever faster, and then fades.
struct rising_card {
    double run_speed = 1;
    double y_alpha = 1; ///< What lies above 1 is time spent fully opaque.
    double height = 16;
    double fade = 0.04;
    double y_offset = 0; ///< How far it has risen.

    bool rising() const { return y_offset < height; }
    bool shown() const { return y_alpha > 0; }
    double opacity() const { return std::min(y_alpha, 1.0); }

    /// One frame. Its owner sinks back while it rises, so that a newer card covers an older one.
    void advance(rt::instance& owner);
    void dismiss() { y_alpha = 0; }
    /// Where it stands when it follows the dreamer.
    rt::vec2 above(rt::vec2 dreamer) const;
};

/// The quick and lasting card of an upgrade.
inline constexpr rising_card upgrade_card{.run_speed = 3, .y_alpha = 3};

inline constexpr double card_row_height = 15;

/// An icon and a number, centred above `at`. Unless it is given, the half width fits the number.
void draw_card_row(rt::canvas& target, rt::vec2 at, rt::sprite_id icon, std::string_view number,
                   double opacity, std::optional<double> half_width = std::nullopt);
/// One line of large text, centred above `at`.
void draw_card_title(rt::canvas& target, rt::vec2 at, std::string_view title, double opacity);

} // namespace nilo
