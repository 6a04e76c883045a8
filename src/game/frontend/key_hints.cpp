/*
 * Draws hints by turning each code into a glyph: a few keys get fixed labels here, and the shared
 * glyph functions handle the rest.
 */
#include "game/frontend/key_hints.h"

#include "ids/art_interface.h"
#include "runtime/input.h"

namespace nilo {
namespace {

/// The keys of these screens are fixed, and so are their labels.
key_glyph glyph_of_code(int code) {
    switch (code) {
    // Its value of -1 is no single key's code, so it has to be matched before the lookups below.
    case key_hint::any_key: return {spr::ao_gui_controls_small, "Any"};
    case rt::key::escape: return {spr::ao_gui_controls_small, "Esc"};
    case rt::key::enter: return {spr::ao_gui_controls_large, "Enter"};
    case rt::key::backspace: return {spr::ao_gui_controls_large, "Bksp"};
    }
    return code >= rt::pad::first_standard ? glyph_of_pad_button(code) : glyph_of_key(code);
}

} // namespace

void draw_hints(rt::canvas& target, std::span<const key_hint> hints, double clock, const glyph_style& style) {
    for (const key_hint& hint : hints)
        draw_key_glyph(target, glyph_of_code(hint.code), hint.at, clock, style);
}

} // namespace nilo
