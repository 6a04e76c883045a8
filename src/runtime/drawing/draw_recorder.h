#pragma once

#include "runtime/drawing/draw_list.h"

#include <array>

namespace rt {

/// A four-cornered piece of drawing, clockwise from its top left, in drawing coordinates.
struct quad {
    std::array<vec2, quad_corners> corners{};
    corner_colours colours{};
    double alpha = 1;
    texture_ref texture{};
    rect texels{};
    bool opaque_texels = false; ///< Every texel it shows is fully covered; a blank texture always is.
};

/// The corners of `area`, clockwise from its top left.
constexpr std::array<vec2, quad_corners> corners_of(const rect& area) {
    return {
        {{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
}

/// Packs quads into a draw list: drops those off the target, batches the rest, and notes what they cover.
/// Its buffers keep their room from frame to frame.
class draw_recorder {
public:
    struct target {
        layer picture = layer::window;
        rect area{};    ///< What the picture shows, in drawing coordinates.
        rect painted{}; ///< The pixels drawn on so far.
        int first_pass = 0;
    };

    bool smoothing = false;

    /// Empties the list for a new frame.
    void restart();
    /// Starts on a picture that is first wiped: to black, or to nothing if it is a surface.
    void open(layer picture, rect area);
    /// Ends the painting of a surface and goes back to `outer`. Returns the pixels that were painted.
    rect close_surface(const target& outer);
    void clear(colour fill);
    /// Drops a clear that is about to be drawn over entirely, if nothing has been drawn since.
    void cover(const rect& area);
    void add(const quad& piece, const shader& effect, blend_mode blend);

    const target& current() const { return target_; }
    draw_list& list() { return list_; }
    const draw_list& list() const { return list_; }

private:
    pass& add_pass();
    batch& batch_for(const quad& piece, std::uint8_t alpha, const shader& effect, blend_mode blend);

    draw_list list_;
    target target_;
};

} // namespace rt
