/*
 * Translates SDL's keys and pad buttons into the numbers that the runtime uses. A key goes by the
 * letter that the layout gives it, or else by its place on the keyboard, looked up in a table of
 * runs. Pad buttons need only a switch. No state is kept between calls, and "no match" is 0 for a
 * key but -1 for a button.
 */
#include "platform/input/key_codes.h"

#include "runtime/input.h"

#include <array>

namespace platform {
namespace {

/// Neighbouring scancodes that have neighbouring numbers.
struct key_run {
    SDL_Scancode first;
    int code;
    // Entries that leave this out cover a single key.
    int length = 1;
};

/// Every key by its place on a US keyboard.
constexpr std::array key_runs = std::to_array<key_run>({
    {SDL_SCANCODE_A, 'A', 26},
    {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_BACKSPACE, rt::key::backspace},
    {SDL_SCANCODE_TAB, rt::key::tab},
    {SDL_SCANCODE_RETURN, rt::key::enter},
    {SDL_SCANCODE_KP_ENTER, rt::key::enter},
    {SDL_SCANCODE_LSHIFT, rt::key::shift},
    {SDL_SCANCODE_RSHIFT, rt::key::shift},
    {SDL_SCANCODE_LCTRL, rt::key::control},
    {SDL_SCANCODE_RCTRL, rt::key::control},
    {SDL_SCANCODE_LALT, rt::key::alt},
    {SDL_SCANCODE_RALT, rt::key::alt},
    {SDL_SCANCODE_ESCAPE, rt::key::escape},
    {SDL_SCANCODE_SPACE, rt::key::space},
    {SDL_SCANCODE_LEFT, rt::key::left},
    {SDL_SCANCODE_UP, rt::key::up},
    {SDL_SCANCODE_RIGHT, rt::key::right},
    {SDL_SCANCODE_DOWN, rt::key::down},
    {SDL_SCANCODE_DELETE, rt::key::del},
    {SDL_SCANCODE_KP_0, rt::key::keypad_0},
    {SDL_SCANCODE_KP_1, rt::key::keypad_0 + 1, 9},
    {SDL_SCANCODE_KP_MULTIPLY, rt::key::multiply},
    {SDL_SCANCODE_KP_PLUS, rt::key::add},
    {SDL_SCANCODE_KP_MINUS, rt::key::subtract},
    {SDL_SCANCODE_KP_PERIOD, rt::key::decimal},
    {SDL_SCANCODE_KP_DIVIDE, rt::key::divide},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_F1, 112, 12},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
});

} // namespace

int virtual_key(const SDL_Keysym& key) {
    // Letters go by what the key says, wherever the layout puts it.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    // On a French layout the key at the US M's place types a comma. Looked up by place it would be
    // a second M, so it gets no number at all. A Cyrillic letter lies beyond this range of
    // characters, so its key goes on to the table and counts as the US letter in that place.
    const bool letter_place = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    const bool punctuation = key.sym > ' ' && key.sym < SDLK_DELETE;
    if (letter_place && punctuation) return 0;

    // The distance into a run is added to its code: SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A,
    // which gives 'A' + 2 = 'C'. The runs don't overlap, so their order doesn't matter. 0 has an
    // entry of its own because SDL numbers it after 9.
    for (const key_run& run : key_runs)
        if (key.scancode >= run.first && key.scancode < run.first + run.length)
            return run.code + (key.scancode - run.first);
    return 0;
}

// Used for pads whose layout SDL knows; the buttons of other pads keep their raw numbers and don't
// pass through here.
int pad_code(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return rt::pad::a;
    case SDL_CONTROLLER_BUTTON_B: return rt::pad::b;
    case SDL_CONTROLLER_BUTTON_X: return rt::pad::x;
    case SDL_CONTROLLER_BUTTON_Y: return rt::pad::y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return rt::pad::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return rt::pad::right_shoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return rt::pad::select;
    case SDL_CONTROLLER_BUTTON_START: return rt::pad::start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return rt::pad::left_stick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return rt::pad::right_stick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return rt::pad::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return rt::pad::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return rt::pad::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return rt::pad::right;
    // The guide button ends up here, for one.
    default: return -1;
    }
}

} // namespace platform
