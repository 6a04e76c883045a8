/*
 * Decides which rooms a scope covers and how far world coordinates move to become a room's own,
 * reading letter, column and row from fixed positions in its name.
 */
#include "bake/rooms/zone_map.h"

#include "bake/error.h"
#include "bake/text.h"

#include <algorithm>

namespace bake {
namespace {

// "rm_psy_n_08_01"
constexpr std::size_t letter_at = 7;
constexpr std::size_t column_at = 9;
constexpr std::size_t row_at = 12;
constexpr std::size_t name_length = 14;

} // namespace

bool room_scope::names(std::string_view room) const {
    const auto matches = [&](const std::string& word) {
        // A single letter is a range with equal ends, and "b-n" includes both b and n. Longer
        // words must match the whole name.
        const bool letters = word.size() == 1 || (word.size() == 3 && word[1] == '-');
        return letters ? room[letter_at] >= word.front() && room[letter_at] <= word.back() : word == room;
    };
    return rooms.empty() || std::ranges::any_of(rooms, matches);
}

std::vector<rt::vec2> zone_map::shifts_into(const room_plan& room, const room_scope& scope) const {
    if (!scope.names(room.name)) return {};
    if (scope.local) return {rt::vec2{}};
    const rt::vec2 shift = rt::vec2{} - rt::vec2{room.area.left, room.area.top};
    if (loop == 0) return {shift};
    // With a loop of 9600, a room at 7680 gets a thing from x 0 at 1920, through the last shift.
    return {shift - rt::vec2{loop, 0}, shift, shift + rt::vec2{loop, 0}};
}

rt::vec2 grid_corner(std::string_view room) {
    if (room.size() != name_length) throw error("a room's name is like \"rm_air_c_02_00\"");
    // "rm_psy_n_08_01" gives 8 * 1920 and 1 * 832, so (15360, 832).
    return {room_core.width() * to_integer(room.substr(column_at, 2)),
            room_core.height() * to_integer(room.substr(row_at, 2))};
}

} // namespace bake
