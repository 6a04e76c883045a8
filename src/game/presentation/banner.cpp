#include "game/presentation/banner.h"

#include "game/presentation/palette.h"
#include "ids/fonts.h"
#include "runtime/canvas.h"

#include <algorithm>

namespace nilo {

void banner::draw_strip(rt::canvas& target, rt::vec2 corner, const layout& shape, std::string_view text,
                        double opacity) const {
    if (text.empty()) return;
    {
        const auto painting = target.paint(rt::surface::shared);
        draw_text_box(target, shape.box);
        target.text(
            shape.text_corner, text,
            {.font = shape.font, .align = rt::align::left, .colours = rt::sheen(palette::dream_blue)});
    }
    const double zoom = common().game_scale;
    target.stamp(rt::surface::shared, corner, {.scale = {zoom, zoom}, .alpha = std::min(1.0, opacity)});
}

void banner::draw_headline(rt::canvas& target, double top, std::string_view text, double opacity) const {
    const double width = target.text_width(text, fnt::large_2x);
    const double left = (strip_width - width) / 2;
    const layout shape{
        .box = {.size = box_size::large, .left = left + 2, .right = left + width - 2, .top = 4},
        .font = fnt::large_2x,
        .text_corner = {left + 3, 14}};
    draw_strip(target, {centred_strip(), top * common().game_scale}, shape, text, opacity);
}

double banner::centred_strip() const {
    return (common().win_width - strip_width * common().game_scale) / 2;
}

} // namespace nilo
