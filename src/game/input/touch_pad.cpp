/*
 * Places, sizes, fits and draws the on-screen buttons. lay_out_touch_pad turns the scale and
 * margins in the window record into edges stored in the common record, and placed_buttons turns
 * those edges into zones and picture positions for both touch_zone and draw_touch_pad. A new scale
 * or margin therefore shows in neither until the layout has run again. The fit functions read the
 * window's size, scale and margins directly, so they don't depend on the stored edges.
 */
#include "game/input/touch_pad.h"

#include "game/core/records.h"
#include "game/input/window_margins.h"
#include "ids/art_interface.h"
#include "runtime/drawing/canvas.h"

#include <cmath>

namespace nilo {
namespace {

// At a pad scale of 1. Each side has a bar at the top and a cross of four buttons at the bottom.
constexpr double side_width = 200;
// With the cross below it, the bar makes each side 325 tall at scale 1, the height that pad_fit
// needs on a wide window.
constexpr double bar_height = 75;
constexpr double cross_height = 250;
constexpr double column_inset = 55;     ///< Of the cross's upper and lower buttons, from either edge.
constexpr double d_pad_arm = 80;        ///< The height of up and down.
constexpr double face_button_arm = 100; ///< The height of y and a.

// The zone and the picture are placed apart: picture_at is a point of its own, not derived from
// the zone's corners.
struct pad_button {
    rt::sprite_id picture;
    rt::rect zone;
    rt::vec2 picture_at;
};

// Rebuilt from the stored edges at each call, so the result is only as fresh as the last
// lay_out_touch_pad.
by_enum<button, pad_button> placed_buttons(const records& all) {
    const common_record& at = all.common;
    const double size = all.window.win_scale;
    // The three rows' offsets are measured up from the bottom of a cross 250 tall. Up is 80 tall,
    // so its middle is at 250 - 40 = 210; half of the cross is 125; down's middle is at 40.
    const double upper = at.down_y2 - 210 * size;
    const double middle = at.down_y2 - 125 * size;
    const double lower = at.down_y2 - 40 * size;
    const double bar = at.start_y1 + 35 * size;
    const double outer = 40 * size;
    const double inner = 160 * size;

    using namespace spr;
    // The rows are found by their place in the list, so they have to follow the order of the
    // button enum.
    return {{{
        {ao_gui_controls_phone_up, {at.up_x2, at.up_y1, at.up_x1, at.up_y2}, {at.left_x2, upper}},
        {ao_gui_controls_phone_down, {at.up_x2, at.down_y1, at.up_x1, at.down_y2}, {at.left_x2, lower}},
        {ao_gui_controls_phone_left,
         {at.select_x1, at.up_y2, at.left_x2, at.down_y1},
         {at.select_x1 + outer, middle}},
        {ao_gui_controls_phone_right,
         {at.left_x2, at.up_y2, at.select_x2, at.down_y1},
         {at.select_x1 + inner, middle}},
        {ao_gui_controls_phone_select,
         {at.select_x1, at.start_y1, at.select_x2, at.start_y2},
         {at.left_x2, bar}},
        {ao_gui_controls_phone_start, {at.start_x1, at.start_y1, at.start_x2, at.start_y2}, {at.b_x1, bar}},
        {ao_gui_controls_phone_y, {at.a_x1, at.up_y1, at.a_x2, at.y_y2}, {at.b_x1, upper}},
        {ao_gui_controls_phone_a, {at.a_x1, at.a_y1, at.a_x2, at.down_y2}, {at.b_x1, lower}},
        {ao_gui_controls_phone_x,
         {at.start_x1, at.up_y2, at.b_x1, at.down_y1},
         {at.start_x2 - inner, middle}},
        {ao_gui_controls_phone_b,
         {at.b_x1, at.up_y2, at.start_x2, at.down_y1},
         {at.start_x2 - outer, middle}},
    }}};
}

// Also the unit in which fitted_pad_scale counts, which keeps its results on whole tenths.
constexpr double scale_step = 0.1;

/// A length that has to fit into another.
struct fit {
    // Both lengths run in the same direction, in window pixels.
    double needed;
    double room;
};

/// Of the pad at a scale of 1, along the way in which this window is tighter.
fit pad_fit(const common_record& common) {
    // The frame's sizes are in view pixels, so they take the zoom before they are set against the
    // window's size.
    const double zoom = common.game_scale;
    if (is_narrow_display(common.win_width, common.win_height))
        return {2 * side_width, common.win_width - 2 * frame_thickness * zoom};
    // The sides stand apart here, so height is what limits the pad: 75 + 250 = 325 against what
    // the title bar and the lower frame leave.
    return {bar_height + cross_height, common.win_height - (title_bar_height + frame_thickness) * zoom};
}

// Listed in the order of pad_margin: margin_fit and pull_in_pad_margins both pick the setting to
// read or change by that index.
constexpr by_enum<pad_margin, double window_record::*> margins{
    {&window_record::win_top, &window_record::win_left, &window_record::win_right,
     &window_record::win_bottom}};

/// Of the window's frame, a margin and the buttons that it pushes.
fit margin_fit(const records& all, pad_margin which) {
    // The needed length already includes the frame, so it is compared with the whole width or
    // height, unlike in pad_fit, where the frame comes off the room.
    const common_record& common = all.common;
    const double size = all.window.win_scale;
    const double margin = all.window.*margins[which];
    if (which == pad_margin::left || which == pad_margin::right)
        return {2 * frame_thickness * common.game_scale + side_width * size + margin, common.win_width};
    // Top pushes the bars and bottom pushes the crosses. Each is measured alone, as if the other
    // weren't there.
    const double buttons = which == pad_margin::top ? bar_height : cross_height;
    return {(title_bar_height + frame_thickness) * common.game_scale + buttons * size + margin,
            common.win_height};
}

} // namespace

double fitted_pad_scale(const common_record& common) {
    const auto [needed, room] = pad_fit(common);
    // Counts the whole tenths that fit, rounding down. With 1020 pixels of room for 325, a tenth
    // takes 32.5, 31 of them fit, and the scale is 3.1.
    return scale_step * std::floor(room / (needed * scale_step));
}

bool pad_scale_can_grow(const records& all) {
    const auto [needed, room] = pad_fit(all.common);
    // An exact fit still counts as room to grow.
    return needed * all.window.win_scale + needed * scale_step <= room;
}

bool pad_margin_can_grow(const records& all, pad_margin which) {
    const auto [needed, room] = margin_fit(all, which);
    // Looks at the present margin, not at the one after a step. With 4 pixels left it still says
    // yes, and a step of 10 would end 6 past the edge.
    return needed < room;
}

void pull_in_pad_margins(records& all) {
    for (const pad_margin which : every<pad_margin>) {
        const auto [needed, room] = margin_fit(all, which);
        // Rounds up to whole steps so that the buttons end inside: 23 pixels too many take off 30.
        // A margin that fits is left as it is.
        if (needed > room)
            all.window.*margins[which] -= pad_margin_step * std::ceil((needed - room) / pad_margin_step);
    }
}

// Left and right halves hang from their own window edges, the bars from the top and the crosses
// from the bottom, so a margin moves just the edges measured from its side.
void lay_out_touch_pad(records& all) {
    const window_record& window = all.window;
    common_record& common = all.common;
    const double size = window.win_scale;
    const double left = window.win_left + frame_thickness * common.game_scale;
    const double right = common.win_width - window.win_right - frame_thickness * common.game_scale;
    const double top = window.win_top + title_bar_height * common.game_scale;
    const double bottom = common.win_height - window.win_bottom - frame_thickness * common.game_scale;

    common.select_x1 = left;
    // In the up and down zones x2 is the left edge and x1 the right one. With left at 20 and a
    // scale of 2, up runs from 130 to 310 and left_x2, at 220, splits the side in half.
    common.up_x2 = left + column_inset * size;
    common.left_x2 = left + side_width / 2 * size;
    common.up_x1 = left + (side_width - column_inset) * size;
    common.select_x2 = left + side_width * size;

    common.start_x1 = right - side_width * size;
    // Mirrors the left side, measured back from the right edge.
    common.a_x1 = right - (side_width - column_inset) * size;
    common.b_x1 = right - side_width / 2 * size;
    common.a_x2 = right - column_inset * size;
    common.start_x2 = right;

    common.start_y1 = top;
    common.start_y2 = top + bar_height * size;
    // With the bottom at 1000 and a scale of 1, up covers 750 to 830 and down 920 to 1000. The
    // middle row takes the 90 between them, while y reaches to 850 and a starts at 900, 20 into
    // that row at either end.
    common.up_y1 = bottom - cross_height * size;
    common.up_y2 = bottom - (cross_height - d_pad_arm) * size;
    common.y_y2 = bottom - (cross_height - face_button_arm) * size;
    common.a_y1 = bottom - face_button_arm * size;
    common.down_y1 = bottom - d_pad_arm * size;
    common.down_y2 = bottom;
}

rt::rect touch_zone(const records& all, button which) {
    return placed_buttons(all)[which].zone;
}

void draw_touch_pad(rt::canvas& target, const records& all) {
    if (all.controls.con_method != control_method::touch && !all.window.win_controls) return;
    const by_enum<button, pad_button> pad = placed_buttons(all);
    const rt::sprite_style style{.scale = {all.window.win_scale, all.window.win_scale},
                                 .alpha = all.window.win_alpha};
    // The frame of each picture comes from the button's entry in anim_phone, so the animation
    // state has to be set before drawing.
    for (const button which : every<button>)
        target.sprite(pad[which].picture, index_of(all.common.anim_phone[which]), pad[which].picture_at,
                      style);
}

} // namespace nilo
