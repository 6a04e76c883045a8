/*
 * Finds the key and Shift state that type a character on a US layout, by looking it up in rows of
 * consecutive key numbers whose strings line up by position.
 */
#include "playtest/us_keyboard.h"

#include "playtest/errors.h"

#include <array>
#include <string_view>

namespace playtest {
namespace {

/// Keys with neighbouring numbers, and what they type without and with Shift.
struct key_row {
    int first_key;
    std::string_view plain;
    std::string_view shifted;
};

constexpr std::array key_rows = std::to_array<key_row>({
    {'A', "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {'0', "0123456789", ")!@#$%^&*("},
    {' ', " ", ""},
    {186, ";=,-./`", ":+<_>?~"},
    {219, "[\\]'", "{|}\""},
});

} // namespace

keystroke keystroke_for(char character) {
    // '%' is at place 5 of the shifted digits, which gives the key '0' + 5 with Shift.
    for (const key_row& row : key_rows)
        for (const bool shifted : {false, true})
            if (const auto place = (shifted ? row.shifted : row.plain).find(character);
                place != std::string_view::npos)
                return {row.first_key + static_cast<int>(place), shifted};
    throw bad_request("only printable ASCII can be typed");
}

} // namespace playtest
