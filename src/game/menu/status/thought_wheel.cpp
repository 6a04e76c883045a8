/*
 * Draws the thought row of the status page in its two forms: closed, with the current name alone,
 * and opened, with a neighbour above and below. Both write names through write_name, so the
 * current one stays in the same spot when the row opens.
 */
#include "game/menu/status/thought_wheel.h"

#include "game/core/records.h"
#include "game/menu/furniture.h"
#include "game/menu/menu_text.h"
#include "game/menu/status/status_grid.h"
#include "game/menu/status/thought_panel.h"
#include "game/rules/thought_rules.h"
#include "ids/art_menu.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr double name_top = 182, wheel_pitch = 42;
constexpr rt::vec2 up_arrow_at{page_middle, 169}, down_arrow_at{page_middle, 210};

/// `turn` counts places from the current thought.
void write_name(rt::canvas& target, const stats_record& stats, int turn) {
    // A turn of -1 lands at y 140, 0 at 182 and 1 at 224.
    write_plain(target, {page_middle, name_top + wheel_pitch * turn},
                thought_name(cycled(stats.player_currentspell, turn), stats), rt::black, rt::align::centre);
}

} // namespace

void draw_thought_row(rt::canvas& target, const stats_record& stats) {
    target.sprite(spr::ao_gui_status_thought_row, 0, page_origin);
    write_name(target, stats, 0);
}

void draw_thought_wheel(rt::canvas& target, const records& all, double clock) {
    const rt::rect row = area_of(status_cell::thought_cast);
    target.sprite(spr::ao_gui_status_thought_wheel, 0, page_origin);
    // The plate and cursor go over the wheel's sprite, and the names must come after the plate or
    // it would cover the middle one.
    draw_plate(target, plate::paper, row);
    draw_cursor(target, row, clock);
    draw_arrow(target, arrow::up, up_arrow_at, clock);
    draw_arrow(target, arrow::down, down_arrow_at, clock);
    if (current_thought_is_passive(all)) target.sprite(spr::ao_gui_status_thoughts_adjuster, 0, page_origin);
    for (const int turn : {-1, 1, 0}) write_name(target, all.stats, turn);
}

} // namespace nilo
