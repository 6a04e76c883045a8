#pragma once

#include <array>
#include <optional>
#include <string_view>

// The characters that a name is made of, and the keys that type them.
namespace nilo {

/// As the naming panel's picture shows them.
inline constexpr std::array<std::string_view, 6> naming_rows{
    "ABCDEFGHIJKLM<>", "NOPQRSTUVWXYZ()", "abcdefghijklm[]",
    "nopqrstuvwxyz{}", "0123456789.!?`'", ",:;+-_=^|&%$ /\\",
};

struct grid_cell {
    static constexpr int columns = naming_rows[0].size(), rows = naming_rows.size();

    int column = 0;
    int row = 0;

    char character() const { return naming_rows[row][column]; }
    /// Wraps around the edges.
    grid_cell moved(int across, int down) const {
        return {(column + across + columns) % columns, (row + down + rows) % rows};
    }
};

/// The cell that a key stands for on a US keyboard; nothing if its character is not in the grid.
std::optional<grid_cell> cell_of_key(int code, bool shifted);

constexpr bool is_letter_key(int code) {
    return code >= 'A' && code <= 'Z';
}

} // namespace nilo
