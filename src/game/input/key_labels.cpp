/*
 * Maps key codes to cap labels and pad codes to pictures by scanning small tables. A lookup that
 * finds nothing still gives a result: a key gets the "error" label, which check_keybind reads as
 * unbindable, and a pad code gets the index after the last row, which check_gamepad turns into the
 * shared picture.
 */
#include "game/input/key_labels.h"

#include "ids/art_interface.h"
#include "runtime/input.h"

#include <iterator>
#include <string_view>

namespace nilo {
namespace {

namespace key = rt::key;
namespace pad = rt::pad;

// Doubles as the mark of a key that may not be bound, so no real key may carry this text.
constexpr std::string_view no_label = "error";

struct named_key {
    int code;
    std::string_view label;
};

// The small font draws "*", "\"", "~" and "@" as the four arrows, so the keypad's multiply key shows as a
// left arrow too.
constexpr named_key named_keys[] = {
    {key::backspace, "BKSPC"}, {key::tab, "TAB"},       {key::enter, "ENTER"}, {key::escape, "ESC"},
    {key::space, "SPACE"},     {key::del, "DEL"},       {key::multiply, "*"},  {key::add, "+"},
    {key::subtract, "-"},      {key::decimal, "NUM_."}, {key::divide, "/"},    {key::left, "*"},
    {key::up, "\""},           {key::right, "~"},       {key::down, "@"},
};

struct pad_picture {
    int code;
    rt::sprite_id glyph;
};

/// In the order of the strip's frames; the frame after them stands for any other button.
constexpr pad_picture pad_pictures[] = {
    {pad::start, spr::ao_gui_controls_start},
    {pad::select, spr::ao_gui_controls_select},
    {pad::up, spr::ao_gui_controls_up},
    {pad::down, spr::ao_gui_controls_down},
    {pad::left, spr::ao_gui_controls_left},
    {pad::right, spr::ao_gui_controls_right},
    {pad::a, spr::ao_gui_controls_a},
    {pad::b, spr::ao_gui_controls_b},
    {pad::x, spr::ao_gui_controls_x},
    {pad::y, spr::ao_gui_controls_y},
    {pad::left_shoulder, spr::ao_gui_controls_lb},
    {pad::left_trigger, spr::ao_gui_controls_lt},
    {pad::left_stick, spr::ao_gui_controls_l3},
    {pad::right_shoulder, spr::ao_gui_controls_rb},
    {pad::right_trigger, spr::ao_gui_controls_rt},
    {pad::right_stick, spr::ao_gui_controls_r3},
};
// One past the last index: 16 for the sixteen rows above. A new row moves it, and the strip then
// needs a new frame in the same place.
constexpr int other_button = std::size(pad_pictures);

} // namespace

std::string check_keyboard(int code) {
    // Digits and capital letters are their own labels: code 65 gives "A".
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return {static_cast<char>(code)};
    if (code >= key::keypad_0 && code <= key::keypad_9) return "NUM_" + std::to_string(code - key::keypad_0);
    for (const named_key& row : named_keys)
        if (row.code == code) return std::string(row.label);
    return std::string(no_label);
}

bool check_keybind(int code) {
    return check_keyboard(code) != no_label;
}

rt::sprite_id check_gamepad(int code) {
    const int frame = check_padanim(code);
    // Frame 16 has no row in the table, so it has to be sorted out before indexing.
    return frame == other_button ? spr::ao_gui_controls_other : pad_pictures[frame].glyph;
}

int check_padanim(int code) {
    int frame = 0;
    while (frame < other_button && pad_pictures[frame].code != code) ++frame;
    return frame;
}

} // namespace nilo
