/*
 * Keeps, under a text key, either an instance or a number, and beside these a mark for each
 * instance that has one. A setter replaces the key's whole entry, so storing a number drops the
 * holder, and the reverse.
 */
#include "game/core/spawn_map.h"

#include "game/core/room_grid.h"
#include "runtime/numbers.h"

#include <fmt/core.h>

namespace nilo {

// The cell of "rm_psy_i_06_02" starts at (11520, 1664), so position (100, 50) in it gives
// "psy_11620_1714".
std::string spawn_key_of(std::string_view room_name, rt::vec2 position) {
    const room_cell cell = cell_of_room(room_name);
    const rt::vec2 spot = cell.origin() + position;
    return fmt::format("{}_{}_{}", cell.zone, rt::round_to_int(spot.x), rt::round_to_int(spot.y));
}

rt::instance_id spawn_map::holder(std::string_view key) const {
    return entry(key).holder;
}

void spawn_map::set_holder(std::string_view key, rt::instance_id id) {
    keys_[std::string(key)] = {.holder = id};
}

std::optional<int> spawn_map::value(std::string_view key) const {
    const std::optional<double> held = entry(key).value;
    // The fraction is cut off: 2.7 set as a real value reads as 2 here.
    return held ? std::optional(static_cast<int>(*held)) : std::nullopt;
}

void spawn_map::set_value(std::string_view key, int value) {
    keys_[std::string(key)] = {.value = value};
}

std::optional<double> spawn_map::real_value(std::string_view key) const {
    return entry(key).value;
}

void spawn_map::set_real_value(std::string_view key, double value) {
    keys_[std::string(key)] = {.value = value};
}

void spawn_map::erase(std::string_view key) {
    if (const auto found = keys_.find(key); found != keys_.end()) keys_.erase(found);
}

std::optional<int> spawn_map::mark(rt::instance_id id) const {
    const auto found = marks_.find(id);
    if (found == marks_.end()) return std::nullopt;
    return found->second;
}

// An absent key reads as an empty entry and isn't added.
spawn_map::key_entry spawn_map::entry(std::string_view key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? key_entry{} : found->second;
}

} // namespace nilo
