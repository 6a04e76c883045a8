#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace rt {

/// FNV-1a. The baker refuses two names with the same hash.
constexpr std::uint32_t name_hash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

/// Names an asset by the hash of its full name, so adding one asset never renumbers another.
/// The default value is "none". Constants come from the headers that the baker generates.
template <class Tag>
struct asset_id {
    std::uint32_t hash = 0;

    constexpr explicit operator bool() const { return hash != 0; }
    constexpr auto operator<=>(const asset_id&) const = default;
};

using sprite_id = asset_id<struct sprite_tag>;
using sound_id = asset_id<struct sound_tag>;
using font_id = asset_id<struct font_tag>;
using path_id = asset_id<struct path_tag>;

/// A room's place in the game's room order.
struct room_id {
    int number = 0;

    constexpr room_id next() const { return {number + 1}; }
    constexpr room_id previous() const { return {number - 1}; }
    constexpr auto operator<=>(const room_id&) const = default;
};

} // namespace rt
