/*
 * Holds the constant tables from which the options page is built, one for each tab, along with the
 * functions that read or reset the settings behind them. A row stores function pointers that take
 * the records as an argument, so the tables themselves need no running game. `row_of` hands out a
 * tab's table, and the page and its drawing then tell rows apart by address. The page saves after
 * it has called a reset; the resets here only change the records.
 */
#include "game/menu/options/option_rows.h"

#include "game/core/action_table.h"
#include "game/core/records.h"
#include "game/input/touch_pad.h"

namespace nilo {
namespace {

// Turns a member pointer into a plain function, as `switch_row::setting` needs. The reference it
// returns serves both to read the switch and to set it.
template <bool gameplay_record::*Field>
bool& gameplay(records& all) {
    return all.gameplay.*Field;
}

template <bool window_record::*Field>
bool& window(records& all) {
    return all.window.*Field;
}

/// The rest of the record is progress, not choice.
void reset_gameplay(records& all) {
    const gameplay_record& old = all.gameplay;
    // The new record is complete before it is assigned, so `old`, which refers to the same record,
    // can still be read here. Fields that are not named go back to their defaults; a new field
    // that holds progress must be added to this list or a reset will lose it.
    all.gameplay = {.game_victoryachieved = old.game_victoryachieved,
                    .game_filecurrent = old.game_filecurrent,
                    .game_filecursor = old.game_filecursor,
                    .game_installclean = old.game_installclean};
}

/// Unlike a first boot, this turns widescreen on.
void reset_window(records& all) {
    // The scale is worked out from the common record, which the reset leaves alone. The touch pad
    // is laid out afterwards, once the new scale and margins are in place.
    all.window = {.win_widescreen = true, .win_scale = fitted_pad_scale(all.common)};
    lay_out_touch_pad(all);
}

void reset_controls(records& all) {
    all.controls.reset_bindings();
}

/// The master volume belongs to the knob on the window's frame.
void reset_volumes(records& all) {
    // `vol_ma` is read before the assignment overwrites it; the other volumes take their defaults.
    all.volume = {.vol_ma = all.volume.vol_ma};
}

// Must stand first in its table, as the previews skip one row to reach the settings.
constexpr option_row default_row(void (*restore)(records&)) {
    return {"DEFAULT", reset_row{restore}, "Puts everything on this tab back to its default."};
}

template <bool gameplay_record::*Field>
constexpr switch_row shows{gameplay<Field>, "SHOW/HIDE"};
// These rows are marked exclusive, so turning one on makes the page turn the others off, and their
// lamps get a column of their own.
template <bool gameplay_record::*Field>
constexpr switch_row raises{.setting = gameplay<Field>, .hint = "SET/UNSET", .exclusive = true};
// `Picture` chooses a pair of frames: 2 means frame 4 for off and frame 5 for on.
template <bool window_record::*Field, int Picture>
constexpr switch_row mode{.setting = window<Field>, .hint = "SETS IT ON/OFF", .picture = Picture};

// Within each of the two lamp columns, the preview follows the order of these rows.
constexpr option_row gameplay_rows[] = {
    default_row(reset_gameplay),
    {"PLAYER DAMAGE", shows<&gameplay_record::game_showplayerdamage>,
     "Numbers for the damage that you deal."},
    {"ENEMY DAMAGE", shows<&gameplay_record::game_showenemydamage>, "Numbers for the damage that you take."},
    {"ENEMY HP BARS", shows<&gameplay_record::game_showenemyhpbars>, "A health bar over each enemy."},
    {"STATUS EFFECTS", shows<&gameplay_record::game_showdebufftext>, "Words for the effects of a hit."},
    {"PICKUP DETAILS", shows<&gameplay_record::game_showpickupdetails>,
     "A card for each item that you pick up."},
    {"AUTO RAISE ONE STAT", raises<&gameplay_record::game_autoraiseonestat>,
     "New points go to your highest attribute."},
    {"AUTO RAISE TWO STATS", raises<&gameplay_record::game_autoraisetwostats>,
     "New points go to your two highest attributes."},
    {"AUTO RAISE ALL STATS", raises<&gameplay_record::game_autoraiseallstats>,
     "New points go to all three attributes."},
};

constexpr option_row window_rows[] = {
    default_row(reset_window),
    {"INTERPOLATION MODE", mode<&window_record::win_interpolation, 0>,
     "Smooths the picture where it is scaled."},
    {"WIDESCREEN MODE", mode<&window_record::win_widescreen, 1>, "Lets the dream fill a wide display."},
    {"BUTTON SCALING:", value_row{option_value::pad_scale, "SCALE MODIFIER:"},
     "The size of the on-screen buttons."},
    {"TOP OFFSET:", value_row{option_value::pad_top, "TOP MODIFIER:"},
     "Moves the on-screen buttons away from the top edge."},
    {"LEFT OFFSET:", value_row{option_value::pad_left, "LEFT MODIFIER:"},
     "Moves the on-screen buttons away from the left edge."},
    {"RIGHT OFFSET:", value_row{option_value::pad_right, "RIGHT MODIFIER:"},
     "Moves the on-screen buttons away from the right edge."},
    {"BOTTOM OFFSET:", value_row{option_value::pad_bottom, "BOTTOM MODIFIER:"},
     "Moves the on-screen buttons away from the bottom edge."},
    {"BUTTON VISIBILITY:", value_row{option_value::pad_alpha, "BUTTON VISIBILITY:"},
     "How solid the on-screen buttons look."},
    {"VIRTUAL BTN MODE", mode<&window_record::win_controls, 2>,
     "Shows the on-screen buttons with a keyboard or gamepad too."},
};

constexpr auto controls_rows = [] {
    // The size follows the action table, with one place more for the reset row. The places after
    // the first hold empty reset rows until the loop fills them.
    std::array<option_row, 1 + action_table.size()> rows{default_row(reset_controls)};
    std::size_t next = 1;
    for (const action_row& each : action_table)
        rows[next++] = {each.title, key_row{each.bound},
                        "Takes any key or gamepad button that no other action has."};
    return rows;
}();

constexpr option_row volume_rows[] = {
    default_row(reset_volumes),
    {"BG MUSIC:", value_row{option_value::music, "BG SLIDER:"},
     "The music. It plays more softly while you are paused."},
    {"GAMEPLAY SFX:", value_row{option_value::effects, "GAMEPLAY SLIDER:"}, "The sounds of the dream."},
    {"MENU SFX:", value_row{option_value::menu_sounds, "MENU SLIDER:"}, "The clicks of these menus."},
    {"TS SFX:", value_row{option_value::touch_sounds, "TS SLIDER:"},
     "The clicks of the touch screen's keys."},
};

// Indexed by `options_tab`, so the entries must keep that order.
constexpr by_enum<options_tab, tab_row> tabs{{{
    {"SELECT", "GAME SETTINGS", gameplay_rows},
    {"MODIFY", "SCREEN OPTIONS", window_rows},
    {"CUSTOMIZE", "KEY BINDINGS", controls_rows},
    {"ADJUST", "AUDIO LEVELS", volume_rows},
}}};

} // namespace

const tab_row& row_of(options_tab tab) {
    return tabs[tab];
}

} // namespace nilo
