/*
 * Places a bonus round's score box by the window's right edge and fills it with text. The record
 * box is measured first, then handed to the general drawing as two right-aligned lines.
 */
#include "game/bonus/corner_box.h"

#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <array>

namespace nilo {
namespace {

/// From the strip's right edge to the window's.
constexpr double right_margin = 20;
constexpr double box_top = 4;

} // namespace

void corner_box::draw(rt::canvas& target, const common_record& common,
                      std::span<const strip_text> texts) const {
    const double zoom = common.game_scale;
    const text_box box{.size = box_size::large, .left = left, .right = right, .top = box_top};
    // Strip width and margins grow with the zoom: at 2 the strip ends 40 window pixels from the
    // edge.
    const rt::vec2 corner{common.win_width - (strip_width + right_margin) * zoom, top * zoom};
    draw_strip(target, common, corner, box, texts, alpha);
}

void draw_record_box(rt::canvas& target, const common_record& common, std::string_view record,
                     std::string_view current, double alpha, double top) {
    constexpr double right = corner_box::text_right;
    // Only the record sets the width, so the current line fits only if it is no wider.
    const double width = target.text_width(record, fnt::large_1x);
    const std::array lines{
        strip_text{record, {right, corner_box::upper_row}, fnt::large_1x, rt::align::right},
        strip_text{current, {right, corner_box::lower_row}, fnt::large_1x, rt::align::right},
    };
    // A record 100 wide gives end pieces at 518 and 617.
    const corner_box box{.left = right - 1 - width, .right = right - 2, .top = top, .alpha = alpha};
    box.draw(target, common, lines);
}

} // namespace nilo
