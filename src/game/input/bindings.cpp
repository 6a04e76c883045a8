/*
 * Changes which key or pad button an action answers to, and picks another pad when the one in use
 * is gone. A refused binding leaves the controls untouched, since the checks come before any
 * write.
 */
#include "game/input/bindings.h"

#include "game/game.h"
#include "game/input/key_labels.h"

#include <algorithm>

namespace nilo {
namespace {

bool used_by_another(const by_enum<action, int>& codes, action which, int code) {
    // The action itself is passed over, so binding it again to the code it already has succeeds.
    return std::any_of(every<action>.begin(), every<action>.end(),
                       [&](action other) { return other != which && codes[other] == code; });
}

/// The d-pad's codes run in the order of the stick's directions.
std::optional<stick_direction> direction_of(int pad_code) {
    return from_index<stick_direction>(pad_code - rt::pad::up);
}

} // namespace

binding_result bind_key(controls_record& controls, action which, int code) {
    if (!check_keybind(code)) return binding_result::unbindable;
    if (used_by_another(controls.con_kb, which, code)) return binding_result::in_use;
    controls.con_kb[which] = code;
    return binding_result::bound;
}

binding_result bind_pad_button(controls_record& controls, action which, int code) {
    if (used_by_another(controls.con_gp, which, code)) return binding_result::in_use;
    // Needs the old code, so it runs before the overwrite. Clearing first also lets a rebind to
    // the same d-pad direction end with the stick still feeding it.
    if (const auto left = direction_of(controls.con_gp[which])) controls.con_gp_leftaxis[*left].reset();
    controls.con_gp[which] = code;
    if (const auto taken = direction_of(code)) controls.con_gp_leftaxis[*taken] = button_of(which);
    return binding_result::bound;
}

void choose_connected_pad(game& played) {
    const rt::input_snapshot& devices = played.world().input();
    int& in_use = played.data.controls.con_gamepaddevice;
    if (devices.pad_in(in_use).connected) return;
    // The lowest connected slot wins. If there is none, the old choice stays and nothing is saved.
    for (int slot = 0; slot < rt::pad::slots; ++slot) {
        if (!devices.pad_in(slot).connected) continue;
        in_use = slot;
        played.saves.save_settings();
        return;
    }
}

} // namespace nilo
