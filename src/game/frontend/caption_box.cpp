/*
 * Fades captions in a box over the title's view. `show` only notes the wanted caption, `step`
 * swaps it in once the old one has faded, and `draw` composes the drawn one on a shared surface
 * before stamping it into the window.
 */
#include "game/frontend/caption_box.h"

#include "game/frontend/title_view.h"
#include "game/presentation/palette.h"
#include "game/presentation/text_box.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

// A full fade takes about 20 steps each way.
constexpr double fade_step = 0.05;

struct caption_layout {
    box_size size;
    double box_top;
    double text_top;
};
// The two-line box starts 14 pixels higher, and so does its text; both keep 9 pixels between box
// top and text.
constexpr caption_layout one_line{box_size::small, 466, 475}, two_lines{box_size::huge, 452, 461};
constexpr double line_pitch = 28;

void draw_caption(rt::canvas& target, const caption& words) {
    const caption_layout& layout = words.second_line.empty() ? one_line : two_lines;
    // The wider line sets the width of the box.
    const double width = std::max(target.text_width(words.first_line, fnt::large_1x),
                                  target.text_width(words.second_line, fnt::large_1x));
    // A width of 201 puts the left edge 101 pixels left of the centre and the right edge 200
    // further on.
    const double left = scene_centre.x - std::floor(width / 2) - 1;
    draw_text_box(target,
                  {.size = layout.size, .left = left, .right = left + width - 1, .top = layout.box_top});

    const rt::text_style style{
        .font = fnt::large_1x, .align = rt::align::centre, .colours = rt::sheen(palette::dream_blue)};
    target.text({scene_centre.x, layout.text_top}, words.first_line, style);
    target.text({scene_centre.x, layout.text_top + line_pitch}, words.second_line, style);
}

} // namespace

void caption_box::show(const caption& words) {
    // A caption shown during a fade-out replaces the waiting one, which then never appears.
    // Showing the same words again still fades them out and in.
    scene_text_ = words;
    scene_change_ = true;
}

void caption_box::step() {
    if (!scene_change_) {
        if (scene_alpha_ < 1) scene_alpha_ += fade_step;
    } else if (scene_alpha_ > 0) {
        scene_alpha_ -= fade_step;
    } else {
        // The swap takes a step of its own at zero alpha, so the words never change while visible.
        // At the start alpha is 0 already, and the first step takes up the caption at once.
        scene_change_ = false;
        scene_drawn_ = scene_text_;
    }
}

void caption_box::draw(rt::canvas& target, const common_record& common, double alpha) const {
    // An empty first line draws nothing, so showing an empty caption clears the box after its
    // fade.
    if (scene_drawn_.first_line.empty()) return;
    {
        // Composed apart, so that box and words fade as one picture.
        const auto painting = target.paint(rt::surface::shared);
        draw_caption(target, scene_drawn_);
    }
    const double scale = common.game_scale;
    // Half of what the scaled view leaves free on each axis, which centres it in the window.
    const rt::vec2 corner = (rt::vec2{common.win_width, common.win_height} - title_view_size * scale) * 0.5;
    target.stamp(rt::surface::shared, corner,
                 {.scale = {scale, scale}, .alpha = std::clamp(scene_alpha_, 0.0, 1.0) * alpha});
}

} // namespace nilo
