/*
 * Draws the panel beside the list, with a different picture for each tab. The gameplay, controls
 * and volume tabs show all their settings at once and mark the row under the cursor through
 * `look_of`; the window tab shows that row alone. Values are read from the records in every frame,
 * so a change shows without any notice being sent. Each drawing function takes for granted which
 * sorts of row its tab holds, so a new sort in a table needs a change here too.
 */
#include "game/menu/options/tab_previews.h"

#include "game/core/records.h"
#include "game/input/key_labels.h"
#include "game/menu/menu_text.h"
#include "game/menu/options/options_drawing.h"
#include "ids/art_interface.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

/// The rows that have a setting: all but the first, which resets them.
std::span<const option_row> settings_of(const options_view& view) {
    // Relies on each table starting with its reset row.
    return row_of(view.tab).rows.subspan(1);
}

// Gameplay: a column of lamps for what is shown, and one for the automatic raises.

void draw_lamps(rt::canvas& target, const options_view& view) {
    constexpr double pitch = 33;
    // For the first lamp, at 391 by 239, the strip runs from 228 to 408 across and from 225 to 253
    // down.
    constexpr rt::rect strip{-163, -14, 17, 14}; // About the lamp, as is the label.
    constexpr rt::vec2 label_offset{-155, -7};
    // Each column keeps its own next place, so the rows of one leave no gaps in the other. The
    // five switches on the left end at 239 + 4 * 33 = 371, the three raises at 305.
    rt::vec2 next_shown{391, 239}, next_raise{587, 239};

    for (const option_row& row : settings_of(view)) {
        // Dereferenced without a test, so every gameplay row after the first must be a switch.
        const switch_row& choice = *row.as<switch_row>();
        rt::vec2& lamp = choice.exclusive ? next_raise : next_shown;
        const bool on = choice.setting(view.all);
        draw_plate(target, view.look_of(row, plate::raised), strip.moved(lamp));
        write_plain(target, lamp + label_offset, row.label(), on ? rt::white : ink::label);
        target.sprite(spr::ao_gui_options_ga_socket, 0, lamp);
        // Drawn over the socket, which stays visible alone when the switch is off.
        if (on) target.sprite(spr::ao_gui_options_ga_light, 0, lamp);
        lamp.y += pitch;
    }
}

// Window: only the row under the cursor.

void draw_two_sides(rt::canvas& target, const switch_row& choice, bool on) {
    constexpr rt::rect off_side{227, 238, 409, 380}, on_side{414, 238, 596, 380};
    constexpr rt::vec2 picture_offset{0, -12}, caption_offset{0, 42};
    constexpr int frame_width = 3;
    constexpr double unchosen_alpha = 0.5;

    for (const bool side : {false, true}) {
        const rt::vec2 middle = (side ? on_side : off_side).centre();
        // Frames come in pairs, off before on: picture 1 uses frames 2 and 3. The side that is not
        // in force is drawn at half strength.
        target.sprite(spr::ao_gui_options_wi_choice, 2 * choice.picture + (side ? 1 : 0),
                      middle + picture_offset, {.alpha = side == on ? 1 : unchosen_alpha});
        write_large(target, middle + caption_offset, side ? "ON" : "OFF",
                    side == on ? ink::chosen : ink::body, rt::align::centre);
    }
    const rt::rect chosen = on ? on_side : off_side;
    // Three outlines, each one pixel inside the last, build up a thicker frame.
    for (int inset = 0; inset < frame_width; ++inset)
        target.rectangle({chosen.left + inset, chosen.top + inset},
                         {chosen.right - inset, chosen.bottom - inset},
                         {.colours = ink::body, .outline = true});
}

void draw_screen(rt::canvas& target, const options_view& view) {
    constexpr rt::rect value_area{360, 292, 470, 332};
    constexpr rt::vec2 screen_middle{415, 307}, value_at{415, 297};
    // Neither the header nor the reset row has a value of its own to show.
    if (!view.row || view.row->as<reset_row>())
        return target.sprite(spr::ao_gui_options_wi_dream, 0, screen_middle);
    if (const auto* choice = view.row->as<switch_row>())
        return draw_two_sides(target, *choice, choice->setting(view.all));

    // With the header, the reset row and the switches dealt with, only value rows remain on this
    // tab.
    const option_value shown = view.row->as<value_row>()->value;
    // The frame is the setting's place in `option_value`, from 0 for the scale to 5 for the
    // visibility, so the pictures depend on the order of that enum.
    target.sprite(spr::ao_gui_options_wi_value, index_of(shown), screen_middle);
    target.text(value_at, value_text(view.all, shown), {.font = fnt::large_2x, .align = rt::align::centre});
    // The arrows appear only once left and right really do step the value.
    if (view.changing) draw_side_arrows(target, value_area, view.clock);
}

// Controls: each action's key and pad button, at the place of the button that it feeds.

struct diagram_place {
    rt::vec2 key_label;  ///< The middle of its top.
    rt::vec2 pad_button; ///< Its middle.
};

// Looked up by `button`, so the entries must keep the order of that enum.
constexpr by_enum<button, diagram_place> diagram{{{
    {{308, 259}, {310, 301}}, // up
    {{310, 361}, {310, 333}}, // down
    {{249, 310}, {294, 317}}, // left
    {{371, 310}, {326, 317}}, // right
    {{383, 371}, {383, 355}}, // select
    {{444, 371}, {444, 355}}, // start
    {{517, 259}, {517, 301}}, // y
    {{517, 361}, {517, 333}}, // a
    {{456, 310}, {501, 317}}, // x
    {{578, 310}, {533, 317}}, // b
}}};

void draw_bindings(rt::canvas& target, const options_view& view) {
    constexpr rt::vec2 caption_at{366, 241}, second_line{0, 14};
    // Placed about the top middle of the label: for up, at 308 by 259, it covers 283 to 333 across
    // and 255 to 277 down.
    constexpr rt::rect key_cap{-25, -4, 25, 18};
    const controls_record& controls = view.all.controls;

    target.sprite(spr::ao_gui_options_co_gamepad, 0, page_origin);
    write_outlined(target, caption_at, "KEYBOARD AND", rt::white);
    write_outlined(target, caption_at + second_line, "GAMEPAD ONLY", rt::white);
    for (const option_row& row : settings_of(view)) {
        const action bound = row.as<key_row>()->bound;
        // The place comes from the button and not from the row's position, so the order of the
        // action table does not matter to the diagram.
        const diagram_place& place = diagram[button_of(bound)];
        draw_plate(target, view.look_of(row, plate::panel), key_cap.moved(place.key_label));
        // Marks the key that is waiting for a new binding; while the list is merely browsed, the
        // plate's look is enough.
        if (&row == view.row && view.changing)
            draw_cursor(target, key_cap.moved(place.key_label), view.clock);
        target.text(place.key_label, check_keyboard(controls.con_kb[bound]),
                    {.font = fnt::small_1x,
                     .align = rt::align::centre,
                     .colours = &row == view.row ? ink::chosen : ink::body,
                     .outlined = true});
        // The pad's binding is shown as a frame of the button sprite, beside the key's name,
        // whichever control method is in use.
        target.sprite(spr::ao_gui_options_co_button, check_padanim(controls.con_gp[bound]), place.pad_button);
    }
}

// Volume: four sliders.

/// Everything is placed from `top`, the left edge of the page at the height of the speaker.
void draw_slider(rt::canvas& target, const options_view& view, const option_row& row, rt::vec2 top) {
    constexpr rt::rect strip{228, -8, 604, 26}, track{388, -1, 596, 19};
    // The bar starts four pixels inside the well, and the figure is centred over it.
    constexpr rt::vec2 label{240, 2}, speaker{368, 0}, bar{392, 4}, figure{493, 1};
    constexpr double pixels_per_percent = 2, bar_depth = 9, sound_waves = 3;

    // The speaker follows the percentage, so that what rounding leaves of a volume does not show as sound.
    const option_value shown = row.as<value_row>()->value;
    const int percent = percent_of(view.all, shown);
    draw_plate(target, view.look_of(row, plate::raised), strip.moved(top));
    draw_plate(target, plate::well, track.moved(top));
    write_plain(target, top + label, row.label(), rt::white);
    // Rounding up keeps at least one wave for a volume that is not silent: 1 to 33 percent give
    // frame 1, 34 to 66 frame 2, 67 and more frame 3. Only 0 gives frame 0.
    target.sprite(spr::ui_gui_volume, std::ceil(sound_waves * percent / 100), top + speaker);
    // At 0 the right edge would fall one pixel left of the start, so no bar is drawn. At 50 the
    // bar runs from 392 to 392 + 99 = 491, and at 100 to 591, within the well's 596.
    if (percent > 0)
        target.rectangle(top + bar, top + bar + rt::vec2{pixels_per_percent * percent - 1, bar_depth},
                         {.colours = ink::body});
    // Written after the bar, which would otherwise cover it from about the halfway mark.
    write_large(target, top + figure, value_text(view.all, shown), rt::white, rt::align::centre);
}

void draw_sliders(rt::canvas& target, const options_view& view) {
    // The fourth slider is at 239 + 3 * 41 = 362 and its strip ends at 388, still inside the
    // preview's well.
    constexpr double first_top = 239, pitch = 41;
    rt::vec2 top{0, first_top};
    for (const option_row& row : settings_of(view)) {
        draw_slider(target, view, row, top);
        top.y += pitch;
    }
}

} // namespace

// There is no default case, so a new tab needs its own case here to have a preview.
void draw_tab_preview(rt::canvas& target, const options_view& view) {
    switch (view.tab) {
    case options_tab::gameplay: return draw_lamps(target, view);
    case options_tab::window: return draw_screen(target, view);
    case options_tab::controls: return draw_bindings(target, view);
    case options_tab::volume: return draw_sliders(target, view);
    }
}

} // namespace nilo
