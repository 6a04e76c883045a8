#include "game/frontend/key_hints.h"

#include "game/input/key_glyph.h"
#include "ids/art_interface.h"
#include "runtime/input.h"

namespace nilo {
namespace {

key_glyph glyph_of_code(int code) {
    if (code == key_hint::any_key) return {spr::ao_gui_controls_small, "Any"};
    return code >= rt::pad::first_standard ? glyph_of_pad_button(code) : glyph_of_key(code);
}

} // namespace

void draw_hints(rt::canvas& target, std::span<const key_hint> hints, double clock, double alpha) {
    for (const key_hint& hint : hints)
        draw_key_glyph(target, glyph_of_code(hint.code), hint.at, clock, {.alpha = alpha});
}

} // namespace nilo
