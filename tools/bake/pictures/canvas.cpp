/*
 * Draws frames, rectangles, crosses and labels with cairo into an image that the canvas owns and
 * can return as a PNG. Frames are cut out of the atlas pages given to the constructor, while the
 * other marks are built on fill. Later calls paint over earlier ones, so callers draw from back to
 * front.
 */
#include "bake/pictures/canvas.h"

#include "bake/fonts/typeface.h"

namespace bake {

canvas::canvas(int width, int height, rt::colour ground, std::vector<image>& pages)
    : pixels_(width, height), painter_(painter_of(pixels_)), pages_(pages) {
    constexpr double font_size = 13;
    fill({0, 0, 1.0 * width, 1.0 * height}, ground);
    cairo_select_font_face(painter_.get(), game_font_family, CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter_.get(), font_size);
}

void canvas::draw(const rt::picture& frame, rt::vec2 origin, rt::vec2 scale) {
    // A scale of zero would give cairo a matrix it can't invert, and the painter would then stay
    // in an error state and draw nothing more.
    if (frame.area.empty() || scale.x == 0 || scale.y == 0) return;
    cairo_t* const pen = painter_.get();
    const rt::rect& texels = frame.texels;
    cairo_save(pen);
    cairo_translate(pen, origin.x + frame.area.left * scale.x, origin.y + frame.area.top * scale.y);
    // The area is in sprite units and the texels in page pixels, so their ratio undoes the
    // density: an area 10 wide stored as 20 texels is shrunk by half when the scale is 1. A
    // negative scale mirrors the frame about its origin.
    cairo_scale(pen, scale.x * frame.area.width() / texels.width(),
                scale.y * frame.area.height() / texels.height());
    cairo_set_source_surface(pen, surface_of(pages_[frame.page]).get(), -texels.left, -texels.top);
    // This must follow the source, since setting a surface makes a new pattern with the default
    // filter.
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(pen, 0, 0, texels.width(), texels.height());
    cairo_fill(pen);
    cairo_restore(pen);
}

void canvas::fill(const rt::rect& area, rt::colour paint, double alpha) {
    constexpr double full = 255;
    cairo_set_source_rgba(painter_.get(), paint.red / full, paint.green / full, paint.blue / full, alpha);
    cairo_rectangle(painter_.get(), area.left, area.top, area.width(), area.height());
    cairo_fill(painter_.get());
}

void canvas::outline(const rt::rect& area, rt::colour paint, double alpha) {
    fill({area.left, area.top, area.right, area.top + 1}, paint, alpha);
    fill({area.left, area.bottom - 1, area.right, area.bottom}, paint, alpha);
    fill({area.left, area.top, area.left + 1, area.bottom}, paint, alpha);
    fill({area.right - 1, area.top, area.right, area.bottom}, paint, alpha);
}

void canvas::cross(rt::vec2 centre, rt::colour paint) {
    // Each bar runs from -3 to 4, which makes it 7 pixels long with the marked pixel in the
    // middle.
    constexpr double arm = 3;
    fill(rt::rect{-arm, 0, arm + 1, 1}.moved(centre), paint);
    fill(rt::rect{0, -arm, 1, arm + 1}.moved(centre), paint);
}

void canvas::label(rt::vec2 corner, const std::string& text) {
    constexpr double baseline = 11;
    constexpr double strip_alpha = 0.5;
    // Reckoned from the byte count, not measured: "|320" gets a strip 30 wide.
    const double width = letter_width * static_cast<double>(text.size()) + 2;
    fill(rt::rect{0, 0, width, label_height}.moved(corner), rt::black, strip_alpha);
    cairo_set_source_rgb(painter_.get(), 1, 1, 1);
    cairo_move_to(painter_.get(), corner.x + 1, corner.y + baseline);
    cairo_show_text(painter_.get(), text.c_str());
    // cairo_show_text leaves the current point behind the last letter; clearing it lets the next
    // shape start from an empty path.
    cairo_new_path(painter_.get());
}

} // namespace bake
