/*
 * Paints a box and its texts at strip size on the shared surface, then stamps that picture into
 * the window scaled by game_scale. The headline and the banner class's own version both only work
 * out a layout and pass it on to the free draw_strip.
 */
#include "game/presentation/banner.h"

#include "game/presentation/palette.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>

namespace nilo {

void draw_strip(rt::canvas& target, const common_record& common, rt::vec2 corner, const text_box& box,
                std::span<const strip_text> texts, double opacity) {
    if (std::ranges::all_of(texts, [](const strip_text& each) { return each.text.empty(); })) return;
    {
        // The block ends the painting before the surface is stamped below.
        const auto painting = target.paint(rt::surface::shared);
        draw_text_box(target, box);
        for (const strip_text& each : texts)
            target.text(each.at, each.text,
                        {.font = each.font, .align = each.align, .colours = rt::sheen(palette::dream_blue)});
    }
    const double zoom = common.game_scale;
    target.stamp(rt::surface::shared, corner, {.scale = {zoom, zoom}, .alpha = std::min(1.0, opacity)});
}

void draw_headline(rt::canvas& target, const common_record& common, double top, std::string_view text,
                   double opacity) {
    const double width = target.text_width(text, fnt::large_2x);
    // A text 200 wide starts at 220, so the box runs from 222 to 418 and the text begins at 223.
    const double left = (strip_width - width) / 2;
    // A headline's middle is as wide as the span between its ends, half a pixel to the right of it.
    constexpr double half_pixel = 0.5;
    const text_box box{.size = box_size::large,
                       .left = left + 2,
                       .right = left + width - 2,
                       .top = 4,
                       .middle_under_left = -half_pixel,
                       .middle_under_right = half_pixel};
    const strip_text line{.text = text, .at = {left + 3, 14}, .font = fnt::large_2x};
    draw_strip(target, common, {centred_strip(common), top * common.game_scale}, box, {&line, 1}, opacity);
}

double centred_strip(const common_record& common) {
    // A window 1920 wide at scale 2 has 1920 - 1280 to spare, so the strip starts at 320. The
    // result is negative when the scaled strip is wider than the window.
    return (common.win_width - strip_width * common.game_scale) / 2;
}

void banner::draw_strip(rt::canvas& target, rt::vec2 corner, const layout& shape, std::string_view text,
                        double opacity) const {
    const strip_text line{.text = text, .at = shape.text_corner, .font = shape.font};
    // The qualifier is needed because the member of the same name hides the free function.
    nilo::draw_strip(target, common(), corner, shape.box, {&line, 1}, opacity);
}

} // namespace nilo
