/*
 * Draws the shared pieces of the menu pages: plates, buttons, cursor, arrows, the popup sheet and
 * experience bars. Plates and the cursor go through one routine that slices a small sprite into
 * nine parts. Cursor and arrows move with one pulse, so those given the same clock stay in step.
 * Nothing is kept between calls; the clock and the values come from the caller.
 */
#include "game/menu/furniture.h"

#include "game/core/enums.h"
#include "game/menu/menu_text.h"
#include "ids/art_menu.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr double plate_side = 30, plate_corner = 10;
// A full turn of 360 degrees takes 30 ticks.
constexpr double pulse_degrees_per_tick = 12;

/// From 0 to 1 and back, once a second.
double pulse(double clock) {
    // Lifts the sine from -1..1 to 0..1, so a clock of 0 starts halfway, at 0.5.
    return (1 + rt::sin_degrees(clock * pulse_degrees_per_tick)) / 2;
}

/// The corners keep their size, and what lies between them is stretched.
void draw_sliced(rt::canvas& target, plate look, rt::rect area, double alpha) {
    constexpr std::array<double, 4> cuts{0, plate_corner, plate_side - plate_corner, plate_side};
    // The cuts in the sprite and these edges pair up by index. For an area 100 wide, the middle
    // column grows from 10 to 80, a factor of 8, and the outer ones stay at 1. At a width of 20
    // the middle shrinks to nothing; below that its factor would be negative.
    const std::array xs{area.left, area.left + plate_corner, area.right - plate_corner, area.right};
    const std::array ys{area.top, area.top + plate_corner, area.bottom - plate_corner, area.bottom};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const rt::rect part{cuts[column], cuts[row], cuts[column + 1], cuts[row + 1]};
            const rt::vec2 scale{(xs[column + 1] - xs[column]) / part.width(),
                                 (ys[row + 1] - ys[row]) / part.height()};
            target.sprite_part(spr::ui_gui_menu_plate, index_of(look), part, {xs[column], ys[row]},
                               {.scale = scale, .alpha = alpha});
        }
    }
}

} // namespace

void draw_plate(rt::canvas& target, plate look, rt::rect area) {
    draw_sliced(target, look, area, 1);
}

void draw_button(rt::canvas& target, rt::rect area, std::string_view label, plate look) {
    draw_plate(target, look, area);
    // The text is placed by its top, so it is raised by small_capitals_middle to centre the
    // capitals.
    write_plain(target, area.centre() - rt::vec2{0, small_capitals_middle}, label,
                look == plate::chosen ? ink::chosen : rt::white, rt::align::centre);
}

void draw_cursor(rt::canvas& target, rt::rect area, double clock) {
    constexpr double reach = 3, dimmest = 0.65;
    // The ring lies 3 pixels outside the area, and its alpha swings between 0.65 and 1, so it
    // never vanishes.
    draw_sliced(target, plate::ring,
                {area.left - reach, area.top - reach, area.right + reach, area.bottom + reach},
                dimmest + (1 - dimmest) * pulse(clock));
}

void draw_arrow(rt::canvas& target, arrow way, rt::vec2 centre, double clock) {
    // In the order of the arrow enum, which indexes it.
    constexpr std::array<rt::vec2, 4> nods{{{0, -2}, {0, 2}, {-2, 0}, {2, 0}}};
    const rt::vec2 nod = nods[static_cast<std::size_t>(way)] * pulse(clock);
    // Rounding keeps the arrow on whole pixels if its centre is on one, so it moves in steps of 0,
    // 1 and 2.
    target.sprite(spr::ui_gui_menu_arrow, index_of(way),
                  centre + rt::vec2{rt::round(nod.x), rt::round(nod.y)});
}

void draw_side_arrows(rt::canvas& target, rt::rect area, double clock) {
    constexpr double gap = 12;
    draw_arrow(target, arrow::left, {area.left - gap, area.centre().y}, clock);
    draw_arrow(target, arrow::right, {area.right + gap, area.centre().y}, clock);
}

void draw_popup(rt::canvas& target, std::string_view title) {
    constexpr rt::vec2 crest{page_middle, 131};
    target.sprite(spr::ao_gui_status_popup, 0, page_origin);
    write_large(target, crest, title, ink::chosen, rt::align::centre);
}

namespace {

constexpr double exp_fill_width = 49;

// The percentage and the fill come in separately because the two callers round them differently.
void draw_exp_bar(rt::canvas& target, rt::vec2 at, int percent, double fill, double percent_centre) {
    constexpr rt::colour silver = rt::rgb(0xC0C0C0);
    constexpr double fill_bottom = 15, text_top = 3;
    constexpr rt::vec2 max_at{15, text_top};
    target.sprite(spr::ui_gui_player_expbar, 0, at);
    // Goes between the sprite's two frames, so that frame 1 lies over the fill.
    target.rectangle(at + rt::vec2{1, 1}, at + rt::vec2{1 + fill, fill_bottom}, {.colours = silver});
    target.sprite(spr::ui_gui_player_expbar, 1, at);
    // Exactly 100 reads "MAX"; a higher percentage would be written as a number.
    if (percent == 100)
        write_outlined(target, at + max_at, "MAX");
    else
        write_outlined(target, at + rt::vec2{percent_centre, text_top}, std::to_string(percent) + "%",
                       ink::body, rt::align::centre);
}

} // namespace

void draw_exp_bar(rt::canvas& target, rt::vec2 at, int percent) {
    constexpr double thought_percent_centre = 27;
    // The fill width is a double, so nothing is lost before the floor: 50 percent gives 24.5,
    // drawn as 24.
    draw_exp_bar(target, at, percent, std::floor(exp_fill_width * percent / 100), thought_percent_centre);
}

void draw_exp_bar(rt::canvas& target, rt::vec2 at, double gained, double needed) {
    constexpr double concept_percent_centre = 28;
    // With 1 gained of 49 the text says 2% and the fill is 1 pixel, where 2 percent alone would
    // give 0.98 and so none. `needed` must not be zero, as both figures divide by it.
    draw_exp_bar(target, at, rt::floor_to_int(100 * gained / needed),
                 std::floor(exp_fill_width * gained / needed), concept_percent_centre);
}

} // namespace nilo
