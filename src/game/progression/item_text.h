#pragma once

#include "game/core/items_record.h"

#include <string>
#include <vector>

// The lines of an item's card, the same on a pickup's panel and in every menu. "|" is drawn as a star.
namespace nilo {

struct fusion_picks;
struct records;
struct stats_record;

/// "|120", rounded down.
std::string stars_text(double stars);

/// "THEORY OF"
std::string_view level_word(int concept_level);
/// "THEORY OF EMPTINESS" or "YOUR SOCKS"
std::string item_title(item_kind kind, const records& all);

/// "Swords ------------------- [Lv.3]"
std::string padded_item_name(item_kind kind, const item_record& item, const stats_record& stats);
/// "Swords [Lv.3]"
std::string short_item_name(item_kind kind, const item_record& item, const stats_record& stats);

/// What a card says below the name.
struct item_lines {
    std::string primary;                ///< "| Strength (Melee Atks.) +14"
    std::vector<std::string> styles;    ///< A concept's basic and charged line; apparel has none.
    std::vector<std::string> modifiers; ///< "- Dash Time +6 frames"
    std::string value;                  ///< "|120": an item's salvage value, or a fusion's cost.
};

item_lines describe_item(item_kind kind, const item_record& item);

/// "[Lv.14]"
std::string fusion_title_text(const fusion_picks& picks);
/// The fused item as far as it can be told, with ranges for what is still to be rolled.
item_lines describe_fusion(const fusion_picks& picks);

} // namespace nilo
