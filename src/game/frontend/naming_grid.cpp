/*
 * Finds the grid cell for a key in two steps: the key and Shift give a character as on a US
 * keyboard, and that character is then searched for in the naming rows.
 */
#include "game/frontend/naming_grid.h"

#include "runtime/input.h"

namespace nilo {
namespace {

// Occurs in none of the naming rows, so the search fails and a key such as Shift with 2 yields no
// cell.
constexpr char nothing = 0;

struct symbol_key {
    int code;
    char plain;
    char shifted;
};

constexpr symbol_key symbol_keys[] = {
    {'0', '0', ')'},      {'1', '1', '!'},
    {'2', '2', nothing},  {'3', '3', nothing},
    {'4', '4', '$'},      {'5', '5', '%'},
    {'6', '6', '^'},      {'7', '7', '&'},
    {'8', '8', nothing},  {'9', '9', '('},
    {186, ';', ':'},      {187, '=', '+'},
    {188, ',', '<'},      {189, '-', '_'},
    {190, '.', '>'},      {191, '/', '?'},
    {192, '`', nothing},  {219, '[', '{'},
    {220, '\\', '|'},     {221, ']', '}'},
    {222, '\'', nothing}, {rt::key::space, ' ', ' '},
};

char character_of_key(int code, bool shifted) {
    if (is_letter_key(code)) return static_cast<char>(shifted ? code : code - 'A' + 'a');
    for (const symbol_key& key : symbol_keys)
        if (key.code == code) return shifted ? key.shifted : key.plain;
    return nothing;
}

} // namespace

std::optional<grid_cell> cell_of_key(int code, bool shifted) {
    // Shift with the 1 key, for example, gives '!', which is found at column 11 of row 4.
    const char wanted = character_of_key(code, shifted);
    for (int row = 0; row < grid_cell::rows; ++row)
        if (const std::size_t column = naming_rows[row].find(wanted); column != std::string_view::npos)
            return grid_cell{static_cast<int>(column), row};
    return std::nullopt;
}

} // namespace nilo
