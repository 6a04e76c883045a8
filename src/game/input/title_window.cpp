/*
 * Places the start-up picture in the window and draws what surrounds it. The picture's rectangle
 * is worked out anew from the window size and game_scale on each use, so that the drawing and the
 * pointer mapping agree.
 */
#include "game/input/title_window.h"

#include "game/game.h"
#include "game/input/method_switch.h"
#include "game/input/touch_pad.h"
#include "game/input/window_chrome.h"
#include "game/input/window_margins.h"
#include "game/presentation/palette.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

rt::rect image_area(const common_record& common) {
    // Half the scaled size, measured outwards from the window's middle.
    const rt::vec2 reach = rt::vec2{narrow_view_width, view_height} * (common.game_scale / 2);
    return rt::rect{-reach.x, -reach.y, reach.x, reach.y}.moved(
        {common.win_width / 2, common.win_height / 2});
}

} // namespace

rt::vec2 to_title_view(const common_record& common, rt::vec2 in_window) {
    const rt::rect image = image_area(common);
    // With the image's left edge at 100 and a scale of 2, window x 300 becomes view x 100.
    return {(in_window.x - image.left) / common.game_scale, (in_window.y - image.top) / common.game_scale};
}

void prepare_touch_pad(game& played) {
    double& scale = played.data.window.win_scale;
    // Zero counts as no scale set. The reference puts the fitted one into the record, so it is
    // there for both the save and the layout.
    if (scale == 0) scale = fitted_pad_scale(played.data.common);
    played.saves.save_settings();
    lay_out_touch_pad(played.data);
}

void draw_blank_window(rt::canvas& target, const common_record& common) {
    target.rectangle({0, 0}, {common.win_width, common.win_height}, {.colours = palette::night_blue});
}

void draw_title_image(rt::canvas& target, const common_record& common) {
    target.game_image(image_area(common));
}

void draw_title_bars(rt::canvas& target, const common_record& common) {
    const rt::rect image = image_area(common);
    const double overlap = frame_thickness * common.game_scale;
    draw_border_bars(target, common,
                     {image.left, image.top + overlap, image.right - overlap, image.bottom - overlap});
}

void draw_title_chrome(rt::canvas& target, const game& played, const method_switch& switching) {
    // Painted back to front: the veil covers the frame, but not the touch pad or the switch box.
    draw_window_frame(target, played.data);
    if (!played.world().input().focused) draw_focus_veil(target, played.data.common);
    draw_touch_pad(target, played.data);
    switching.draw(target, played.data.common);
}

} // namespace nilo
