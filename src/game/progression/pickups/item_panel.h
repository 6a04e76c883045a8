#pragma once

#include "game/progression/item_text.h"
#include "runtime/geometry.h"
#include "runtime/ids.h"

namespace rt {
class canvas;
}

namespace nilo {

/// The details of an item that has just been found.
struct item_panel {
    std::string name;
    item_lines lines;
    rt::sprite_id icon;
    int tier = 1;

    /// Named and pictured as the slot's upgrades stand now.
    static item_panel of(item_kind kind, const item_record& item, const stats_record& stats);

    void draw(rt::canvas& target, rt::vec2 at, double opacity) const;
};

} // namespace nilo
