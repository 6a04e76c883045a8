/*
 * Draws the options page from an `options_view`, which describes a single frame, and changes
 * nothing itself. `draw_options` works from back to front: the popup, the tabs, the list, the well
 * with the tab's preview, and the note at the foot. The row under the cursor is known by its
 * address, so the view must point into the same tables that `row_of` returns.
 */
#include "game/menu/options/options_drawing.h"

#include "game/menu/menu_text.h"
#include "game/menu/options/row_window.h"
#include "game/menu/options/tab_previews.h"
#include "ids/art_menu.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr rt::rect first_tab{62, 174, 195, 204};
constexpr double tab_pitch = 141;
// Spans all four tabs: the last ends at 195 + 3 * 141 = 618.
constexpr rt::rect tab_strip{62, 174, 618, 204};

constexpr rt::rect first_row{56, 238, 212, 278};
// Three rows start at 238, 286 and 334, and the last ends at 374, above the lower arrow.
constexpr double row_pitch = 48;
constexpr rt::vec2 more_above_at{134, 225}, more_below_at{134, 388};
constexpr rt::vec2 beads_middle{46, 306};
constexpr double bead_pitch = 11;

constexpr rt::rect preview_area{220, 218, 612, 396};
constexpr rt::vec2 note_middle{page_middle, 412};

void draw_tabs(rt::canvas& target, const options_view& view) {
    for (const options_tab each : every<options_tab>) {
        const rt::rect area = first_tab.moved({tab_pitch * index_of(each), 0});
        const bool open = each == view.tab;
        draw_plate(target, open ? plate::chosen : plate::raised, area);
        write_large(target, area.centre() - rt::vec2{0, large_capitals_middle}, name_of(each),
                    open ? ink::chosen : ink::body, rt::align::centre);
        // Without a row the cursor is on the header, which is the open tab.
        if (open && !view.row) draw_cursor(target, area, view.clock);
    }
    // While a value is being stepped, left and right belong to it and no longer turn the tabs.
    if (!view.changing) draw_side_arrows(target, tab_strip, view.clock);
}

/// One bead for each row, as the list is longer than what is seen of it.
void draw_beads(rt::canvas& target, const options_view& view, std::span<const option_row> rows) {
    // The middle bead, or for an even count the one just below the middle, sits on `beads_middle`.
    const std::size_t beads_above = rows.size() / 2;
    // Nine rows put four beads above the middle, from 306 - 44 = 262 down to 350. Ten put five
    // above, from 251 down to 350.
    rt::vec2 at = beads_middle - rt::vec2{0, bead_pitch * static_cast<double>(beads_above)};
    for (const option_row& row : rows) {
        target.sprite(spr::ao_gui_options_bead, &row == view.row ? 1 : 0, at);
        at.y += bead_pitch;
    }
}

void draw_list(rt::canvas& target, const options_view& view) {
    const std::span<const option_row> rows = row_of(view.tab).rows;
    // Needs three rows from `first_shown` on. `row_window` keeps to this for a list of three or
    // more, as its window never starts later than three from the end.
    const auto shown = rows.subspan(static_cast<std::size_t>(view.first_shown), row_window::rows_shown);
    rt::rect area = first_row;
    for (const option_row& row : shown) {
        draw_button(target, area, row.label(), view.look_of(row, plate::raised));
        if (&row == view.row) draw_cursor(target, area, view.clock);
        area = area.moved({0, row_pitch});
    }
    draw_beads(target, view, rows);
    // The arrows promise that up and down move the cursor, which they do not while a row is being
    // changed.
    if (view.changing) return;
    // Comparing addresses shows whether the window has left the first row, and below, whether it
    // has yet to reach the last.
    if (&shown.front() != &rows.front()) draw_arrow(target, arrow::up, more_above_at, view.clock);
    if (&shown.back() != &rows.back()) draw_arrow(target, arrow::down, more_below_at, view.clock);
}

std::string_view note_of(const options_view& view) {
    if (!view.row) return "Left and right turn the tabs. Down enters the list.";
    if (!view.changing) return view.row->note;
    // Only key rows and value rows can be in the middle of a change, so what is not a key row is a
    // value.
    return view.row->as<key_row>() ? "Press the new key or button, or the old one to keep it."
                                   : "Left lowers it, and right raises it.";
}

} // namespace

void draw_options(rt::canvas& target, const options_view& view) {
    draw_popup(target, "OPTIONS");
    target.sprite(spr::ao_gui_popup_clouds, 0, page_origin);
    draw_tabs(target, view);
    draw_list(target, view);
    // The well goes down before the preview, which is drawn on top of it.
    draw_plate(target, plate::well, preview_area);
    draw_tab_preview(target, view);
    write_plain(target, note_middle, note_of(view), view.changing ? ink::chosen : ink::label,
                rt::align::centre);
}

} // namespace nilo
