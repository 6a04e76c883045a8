#include "runtime/drawing/canvas.h"
#include "runtime/drawing/text_layout.h"
#include "runtime/files/assets.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace rt {
namespace {

/// How far before the anchor something of `length` begins: 0, half or all of it, in whole pixels.
template <class Alignment>
double lead(Alignment alignment, double length) {
    return std::floor(static_cast<int>(alignment) * length / 2);
}

colour colour_at(const corner_colours& colours, const rect& block, vec2 point) {
    const double across = std::clamp((point.x - block.left) / std::max(1.0, block.width()), 0.0, 1.0);
    const double down = std::clamp((point.y - block.top) / std::max(1.0, block.height()), 0.0, 1.0);
    return mix(mix(colours.top_left, colours.top_right, across),
               mix(colours.bottom_left, colours.bottom_right, across), down);
}

/// One glyph of a text that fills `block`; `pen` and `block` are relative to `anchor`, before scaling.
quad glyph_quad(const picture& image, vec2 pen, const rect& block, vec2 anchor, const text_style& style) {
    quad piece{.corners = corners_of(image.area.moved(pen)),
               .alpha = style.alpha,
               .texture = texture_ref::of_page(image.page),
               .texels = image.texels};
    const auto shade = [&](std::size_t corner) {
        return colour_at(style.colours, block, piece.corners[corner]);
    };
    piece.colours = {shade(0), shade(1), shade(2), shade(3)};
    for (vec2& corner : piece.corners) {
        corner = {corner.x * style.scale.x, corner.y * style.scale.y};
        corner = anchor + (style.angle == 0 ? corner : rotated(corner, style.angle));
    }
    return piece;
}

} // namespace

void canvas::text(vec2 at, std::string_view words, const text_style& style) {
    if (words.empty()) return;
    if (!texts_.empty()) texts_ += '\t';
    texts_ += words;
    const font_asset* face = assets_.find(style.font ? style.font : font_);
    if (face == nullptr) return;

    const align across = style.align.value_or(align_);
    const double row_height = style.row_height > 0 ? style.row_height : face->row_height;
    const vec2 size = text_extent(*face, words, style.wrap_width, row_height);
    const rect block =
        rect{0, 0, size.x, size.y}.moved({-lead(across, size.x), -lead(vertical_align_, size.y)});
    const vec2 anchor = snapped(at);
    const shading look(*this, style.outlined ? outline_shader{} : effect_);

    vec2 pen{0, block.top};
    line_breaker lines(*face, words, style.wrap_width);
    while (const auto row = lines.next()) {
        pen.x = -lead(across, line_width(*face, *row));
        for (const char letter : *row) {
            const glyph* shape = find_glyph(*face, letter);
            if (shape == nullptr) continue;
            if (!shape->image.area.empty()) {
                quad piece = glyph_quad(shape->image, pen, block, anchor, style);
                piece.alpha *= alpha_;
                add(piece);
            }
            pen.x += shape->advance;
        }
        pen.y += row_height;
    }
}

double canvas::text_width(std::string_view words, font_id font) const {
    const font_asset* face = assets_.find(font ? font : font_);
    return face != nullptr ? text_extent(*face, words, 0, 0).x : 0;
}

double canvas::text_height(std::string_view words, font_id font, double wrap_width) const {
    const font_asset* face = assets_.find(font ? font : font_);
    return face != nullptr ? text_extent(*face, words, wrap_width, face->row_height).y : 0;
}

std::vector<std::string> canvas::break_lines(std::string_view words, double wrap_width, font_id font) const {
    std::vector<std::string> rows;
    if (const font_asset* face = assets_.find(font ? font : font_)) {
        line_breaker lines(*face, words, wrap_width);
        while (const auto row = lines.next()) rows.emplace_back(*row);
    }
    return rows;
}

} // namespace rt
