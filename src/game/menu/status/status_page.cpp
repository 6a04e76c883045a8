/*
 * Moves the cursor over the cells of the status grid and, once a row is entered, changes the value
 * behind that row. cell_ holds the place of the cursor, and in_row_ decides whether a direction
 * moves it or goes to the row; confirm() sets that flag and leave_row() clears it. Points and
 * thoughts are changed directly in the records and saved after each change. The hint and the
 * drawing are worked out from the same two members, so they follow a press without further notice.
 */
#include "game/menu/status/status_page.h"

#include "game/input/play_input.h"
#include "game/menu/furniture.h"
#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "game/menu/status/row_panels.h"
#include "game/menu/status/thought_panel.h"
#include "game/menu/status/thought_wheel.h"
#include "game/menu/vault/slot_panel.h"
#include "game/progression/equipment.h"
#include "game/progression/rewards.h"
#include "game/rules/thought_rules.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {
namespace {

/// How many frames sooner a held direction repeats after each point that it has moved.
constexpr int acceleration_per_point = 2;

} // namespace

// The cursor

page_change status_page::press(button which) {
    // Outside a row b does nothing, and y acts only on a slot.
    if (in_row_) {
        press_in_row(which);
    } else if (is_direction(which)) {
        cell_ = neighbour_of(cell_, which);
        menu_.play(snd::ms_gui_navigate);
    } else if (which == button::a) {
        return confirm();
    } else if (which == button::y && hovered_slot()) {
        // The way into the vault through confirm() leaves this flag as it stands.
        menu_.input().menu_showitem = false;
        return open_vault(*hovered_slot());
    }
    return stay_on_page{};
}

page_change status_page::confirm() {
    if (const std::optional<item_kind> kind = hovered_slot()) {
        const std::optional<concept_kind> family = concept_of(*kind);
        // On a concept, a first tries to make it the active one, and opens its vault only if that
        // is refused. Apparel has no family and goes straight to the vault. Either way one click
        // sounds, since activate() plays it only on success.
        return family && activate(*family) ? stay_on_page{} : open_vault(*kind);
    }
    menu_.play(snd::ms_gui_clickon);
    // Leaves before in_row_ is set, so the options row is never entered. press_in_row() depends on
    // that.
    if (cell_ == status_cell::options) return to_options{};
    in_row_ = true;
    return stay_on_page{};
}

page_change status_page::open_vault(item_kind kind) {
    menu_.play(snd::ms_gui_clickon);
    return to_vault{kind};
}

bool status_page::activate(concept_kind family) {
    records& all = menu_.data();
    // Refused with nothing changed when the slot's tier is 0 or the concept is already active.
    if (all.equipment.tier[item_kind_of(family)] <= 0 || all.concepts.active_index == family) return false;
    menu_.play(snd::ms_gui_clickon);
    // A charge gathered with the former concept is not carried over to the new one.
    all.common.charge_counter = 0;
    all.concepts.activate(family);
    // Has to follow activate(), so that it works with the new concept.
    mods_equipment(menu_.game());
    return true;
}

// Inside a row

void status_page::press_in_row(button which) {
    if (which == button::a || which == button::b) return leave_row();
    if (!is_direction(which)) return;
    if (const points_row* row = points_row_of(cell_)) {
        // Up and down do nothing in a points row.
        if (is_sideways(which)) move_point(row->raises, which);
    } else {
        // Only thought_cast can get here: slots and the options row are never entered, and the
        // points rows are dealt with above.
        is_sideways(which) ? switch_thought() : turn_thought_wheel(which);
    }
}

void status_page::leave_row() {
    in_row_ = false;
    // Otherwise the speed gathered in this row would carry over into the next one entered.
    menu_.input().left_accel = menu_.input().right_accel = 0;
    menu_.play(snd::ms_gui_clickoff);
    if (cell_ == status_cell::thought_cast) menu_.saves().save_player();
}

// Moves one point between the unspent ones and the attribute, right to spend and left to take
// back, so their sum stays the same. With 2 unspent and 4 in awareness, right leaves 1 and 5, left
// leaves 3 and 3.
void status_page::move_point(attribute raised, button way) {
    records& all = menu_.data();
    play_input& input = menu_.input();
    rt::world& world = menu_.game().world();
    const bool spending = way == button::right;
    int& from = spending ? all.stats.player_unspent : all.stats.player_attribute[raised];
    int& to = spending ? all.stats.player_attribute[raised] : all.stats.player_unspent;
    int& acceleration = spending ? input.right_accel : input.left_accel;

    if (from <= 0) {
        // A held direction comes here again at each repeat, so the sound is not started over while
        // it still plays.
        if (!world.sound().is_playing(snd::ms_gui_clickwrong)) menu_.play(snd::ms_gui_clickwrong);
        acceleration = 0;
        return;
    }
    // The cap keeps at least one frame between repeats. With a menu_delay() of 10 the value climbs
    // 2, 4, 6, 8 and then stays at 9.
    acceleration = std::min(acceleration + acceleration_per_point, input.handlers.menu_delay() - 1);
    menu_.play(snd::ms_gui_navigate);
    --from;
    ++to;
    // These run once both counts are changed, so they see the new points, and before the save.
    // Intelligence has no such step here.
    if (raised == attribute::awareness) mods_awareness(all, world.room().id());
    if (raised == attribute::mastery) mods_mastery(all);
    menu_.saves().save_player();
}

void status_page::turn_thought_wheel(button way) {
    records& all = menu_.data();
    if (all.stats.player_maxspell == 0) return menu_.play(snd::ms_gui_clickwrong);
    menu_.play(snd::ms_gui_navigate);
    thought next = all.stats.player_currentspell;
    // Steps at least once, then passes over thoughts not yet learned. The dreamer stops the search
    // even if not learned, so going round the ring comes to an end.
    do next = cycled(next, way == button::down ? 1 : -1);
    while (!is_learned(next, all.stats) && next != thought::dreamer);
    select_thought(all, next);
    menu_.saves().save_player();
}

void status_page::switch_thought() {
    records& all = menu_.data();
    // For a thought that is not passive, left and right do nothing and make no sound.
    if (!current_thought_is_passive(all)) return;
    menu_.play(snd::ms_gui_navigate);
    toggle_unconscious(all.thoughts, all.stats.player_currentspell);
    menu_.saves().save_player();
}

// What it shows

hint_line status_page::hint() const {
    if (const std::optional<item_kind> kind = hovered_slot()) return slot_hint(menu_, *kind);
    if (const points_row* row = points_row_of(cell_))
        return {row->title(), "- BOOSTS " + std::string(row->boosts) + " (PRESS ", " TO CHANGE)"};
    if (cell_ == status_cell::options) return {"OPTIONS MENU", "- VIEW GAME SETTINGS (PRESS ", " TO SWITCH)"};

    const stats_record& stats = menu_.data().stats;
    const std::string text = "- " + in_capitals(thought_name(stats.player_currentspell, stats)) + " (PRESS ";
    // Only the thought row words its hint differently once entered; a points row keeps the same
    // one.
    return in_row_ ? hint_line{"THOUGHT MENU", text, " TO EQUIP)"}
                   : hint_line{"THOUGHT CAST", text, " TO CHANGE)"};
}

void status_page::draw(rt::canvas& target) const {
    const double clock = menu_.prompt_clock();
    draw_button(target, area_of(status_cell::options), "OPTIONS MENU",
                cell_ == status_cell::options ? plate::chosen : plate::raised);
    // The open wheel takes the place of the thought row, the cursor and the arrows. The return
    // also skips draw_middle_panel(), which is why the thought's description is drawn here.
    if (in_row_ && cell_ == status_cell::thought_cast) {
        draw_thoughts_info(target, menu_.data());
        draw_thought_wheel(target, menu_.data(), clock);
        return;
    }
    draw_thought_row(target, menu_.data().stats);
    // A slot already has its ring from draw_status_layer(); a second one here would cover its
    // lettering.
    if (!hovered_slot()) draw_cursor(target, area_of(cell_), clock);
    // Only a points row can still be entered at this point, so the arrows stand for moving a
    // point.
    if (in_row_) draw_side_arrows(target, area_of(cell_), clock);
    draw_middle_panel(target);
}

void status_page::draw_middle_panel(rt::canvas& target) const {
    if (const std::optional<item_kind> kind = hovered_slot()) return draw_slot_panel(target, menu_, *kind);
    if (const points_row* row = points_row_of(cell_))
        return draw_points_panel(target, menu_.data(), row->raises);
    // Slots and points rows have returned above, which leaves the options row and the thought row.
    cell_ == status_cell::options ? draw_options_panel(target) : draw_thoughts_info(target, menu_.data());
}

} // namespace nilo
