#include "game/core/room_grid.h"

#include <algorithm>
#include <charconv>

namespace nilo {
namespace {

constexpr std::string_view pattern = "rm_ZZZ_l_CC_RR";

/// The characters of `name` that stand where `letters` stand in the pattern.
std::string_view piece(std::string_view name, std::string_view letters) {
    return name.substr(std::min(pattern.find(letters), name.size()), letters.size());
}

int number_in(std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

room_cell cell_of_room(std::string_view room_name) {
    return {piece(room_name, "ZZZ"), number_in(piece(room_name, "CC")), number_in(piece(room_name, "RR")),
            piece(room_name, "l") == "a"};
}

} // namespace nilo
