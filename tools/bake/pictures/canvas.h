#pragma once

#include "bake/image.h"
#include "runtime/files/assets.h"

#include <string>
#include <vector>

namespace bake {

/// A picture for people to look at, drawn from baked pages.
class canvas {
public:
    /// The pages must outlive the canvas.
    canvas(int width, int height, rt::colour ground, std::vector<image>& pages);

    void draw(const rt::picture& frame, rt::vec2 origin, rt::vec2 scale);
    void fill(const rt::rect& area, rt::colour paint, double alpha = 1);
    /// A thin line just inside the area.
    void outline(const rt::rect& area, rt::colour paint, double alpha = 1);
    void cross(rt::vec2 centre, rt::colour paint);
    /// Small white text on a dark strip; `corner` is its top left.
    void label(rt::vec2 corner, const std::string& text);

    std::string png() { return to_png(pixels_); }

    static constexpr double letter_width = 7;
    static constexpr double label_height = 15;

private:
    image pixels_;
    painter painter_;
    std::vector<image>& pages_;
};

} // namespace bake
