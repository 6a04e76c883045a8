#pragma once

#include "game/menu/options/option_values.h"

#include <span>
#include <variant>

// The four tabs of the options and their rows.
namespace nilo {

/// In the order in which right turns them.
enum class options_tab { gameplay, window, controls, volume };
template <>
inline constexpr auto names_of<options_tab> = words("GAMEPLAY", "WINDOW", "CONTROLS", "VOLUME");

/// The first row of every tab.
struct reset_row {
    void (*restore)(records&);
};

struct switch_row {
    bool& (*setting)(records&);
    std::string_view hint;
    bool exclusive = false; ///< Of a tab's exclusive switches, one at most is on.
    int picture = 0;        ///< On the window tab, which pair of pictures shows its two sides.
};

struct value_row {
    option_value value;
    std::string_view editing_title;
};

struct key_row {
    action bound;
};

struct option_row {
    std::string_view title;
    std::variant<reset_row, switch_row, value_row, key_row> does;
    std::string_view note; ///< Explains the row at the foot of the page.

    /// Null for a row of another sort.
    template <class Sort>
    const Sort* as() const {
        return std::get_if<Sort>(&does);
    }
    /// The title without the colon that leads to a value.
    std::string_view label() const { return title.substr(0, title.find(':')); }
};

struct tab_row {
    std::string_view verb;    ///< "SELECT"
    std::string_view subject; ///< "GAME SETTINGS"
    std::span<const option_row> rows;
};

const tab_row& row_of(options_tab tab);

} // namespace nilo
