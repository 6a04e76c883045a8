/*
 * Dresses the window around the game's picture: bars between the frame and the opening, the frame
 * itself, and a veil over everything. Sizes given in view pixels are multiplied by the game's
 * zoom, while positions at the window's edges come straight from its width and height. The volume
 * knob's place is taken from knob_position, so the picture follows the stored volume.
 */
#include "game/input/window_chrome.h"

#include "game/core/records.h"
#include "game/input/volume_knob.h"
#include "game/input/window_margins.h"
#include "game/presentation/palette.h"
#include "ids/art_interface.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr double strip_length = 100; ///< Of the art of the frame's four sides.
constexpr double volume_bar_inset = 10;
constexpr double veil_alpha = 0.5;

} // namespace

void draw_border_bars(rt::canvas& target, const common_record& common, rt::rect opening) {
    const double zoom = common.game_scale;
    const double side = frame_thickness * zoom;
    // These two corners bound the area inside the frame, so the bars' fills stop where the frame
    // begins.
    const rt::vec2 top_left{side, title_bar_height * zoom};
    const rt::vec2 bottom_right{common.win_width - side, common.win_height - side};
    // The border goes on after the fill, so that it lies on top where the two meet.
    const auto bar = [&](rt::vec2 corner, rt::vec2 opposite, rt::sprite_id border, rt::vec2 border_at) {
        target.rectangle(corner, opposite, {.colours = palette::night_blue});
        target.sprite(border, 0, border_at, {.scale = {zoom, zoom}});
    };

    if (is_narrow_display(common.win_width, common.win_height)) {
        bar(top_left, {bottom_right.x, opening.top}, spr::ui_gui_border_top, {0, opening.top});
        bar({top_left.x, opening.bottom}, bottom_right, spr::ui_gui_border_bottom, {0, opening.bottom});
    } else {
        // The side bars span the full inner height, and their border art starts at the window's
        // top, not at the title bar's lower edge.
        bar(top_left, {opening.left, bottom_right.y}, spr::ui_gui_border_left, {opening.left, 0});
        bar({opening.right, top_left.y}, bottom_right, spr::ui_gui_border_right, {opening.right, 0});
    }
}

void draw_window_frame(rt::canvas& target, const records& all) {
    const double zoom = all.common.game_scale;
    const double width = all.common.win_width;
    const double height = all.common.win_height;
    // A side is stretched along its length only: 100 pixels of art over a width of 1920 take a
    // factor of 19.2, while its thickness keeps the zoom.
    const rt::vec2 along{width / strip_length, zoom};
    const rt::vec2 down{zoom, height / strip_length};
    const rt::vec2 even{zoom, zoom};

    // Drawn in this order, so the long strips come first and the title bar, buttons and corners
    // cover their ends. The knob has to follow the volume bar, or the bar would hide it.
    const struct {
        rt::sprite_id picture;
        rt::vec2 at;
        rt::vec2 scale;
    } pieces[] = {
        {spr::ui_gui_windowborder_frame_tx, {0, 0}, along},
        {spr::ui_gui_windowborder_frame_ly, {0, 0}, down},
        {spr::ui_gui_windowborder_frame_ry, {width, 0}, down},
        {spr::ui_gui_windowborder_frame_bx, {0, height}, along},
        {spr::ui_gui_windowborder_titlebar_tl, {0, 0}, even},
        {spr::ui_gui_windowborder_buttons_tr, {width, 0}, even},
        {spr::ui_gui_windowborder_volumebar,
         {width - volume_bar_inset * zoom, volume_bar_inset * zoom},
         even},
        {spr::ui_gui_windowborder_volumeknob, knob_position(all), even},
        {spr::ui_gui_windowborder_corner_bl, {0, height}, even},
        {spr::ui_gui_windowborder_corner_br, {width, height}, even},
    };
    for (const auto& piece : pieces) target.sprite(piece.picture, 0, piece.at, {.scale = piece.scale});
}

void draw_focus_veil(rt::canvas& target, const common_record& common) {
    // Starts at the window's corner, not inside the frame, so the frame is dimmed too if it has
    // been drawn by then.
    target.rectangle({0, 0}, {common.win_width, common.win_height},
                     {.colours = rt::black, .alpha = veil_alpha});
}

} // namespace nilo
