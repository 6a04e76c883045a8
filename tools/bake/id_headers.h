#pragma once

#include "bake/files.h"
#include "runtime/files/assets.h"

#include <string>
#include <vector>

namespace bake {

/// A kind of asset: those whose names start with "spr_" get constants in namespace `spr`.
struct id_family {
    std::string_view prefix;
    std::string_view type;
    bool numbered = false; ///< Identified by their place in the list, not by their name's hash.
};

inline constexpr id_family sprite_ids{"spr", "sprite_id"};
inline constexpr id_family sound_ids{"snd", "sound_id"};
inline constexpr id_family font_ids{"fnt", "font_id"};
inline constexpr id_family room_ids{"rm", "room_id", true};
inline constexpr id_family path_ids{"pth", "path_id"};

/// Throws for a name that can't be a constant of its family.
void check_name(const id_family& family, std::string_view name);
/// Throws when two names are the same or share a hash.
void check_distinct(const std::vector<std::string>& names);

void write_id_header(const path& file, const id_family& family, std::vector<std::string> names);

template <class Asset>
std::vector<std::string> names_of(const std::vector<Asset>& assets) {
    std::vector<std::string> names;
    for (const Asset& asset : assets) names.push_back(asset.name);
    return names;
}

} // namespace bake
