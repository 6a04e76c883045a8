#pragma once

#include "game/progression/item_text.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The one card on which an item is shown: over a pickup, on the status page and in the vaults.
namespace nilo {

/// An item's picture in its tier's setting, with its sorting mark.
struct item_icon {
    rt::sprite_id picture;
    int tier = 1;
    sorting_mark mark = sorting_mark::none;

    /// Pictured as the slot's upgrade stands now.
    static item_icon of(item_kind kind, const item_record& item, const stats_record& stats);

    void draw(rt::canvas& target, rt::vec2 centre, double opacity = 1) const;
};

/// The dark box behind a card.
struct card_box {
    double icon_margin = 28; ///< From the left edge to the middle of the icon.
    double backing = 0.9;    ///< How much it hides.
    double opacity = 1;      ///< Of the whole card.
};

/// A card is placed by its `top`: the point of its upper edge about which the icon and the name are centred.
struct item_card {
    item_icon icon;
    std::string name;
    item_lines lines;

    /// With the padded name, which gives the box its width.
    static item_card of(item_kind kind, const item_record& item, const stats_record& stats);

    rt::rect area(const rt::canvas& ruler, rt::vec2 top, const card_box& box = {}) const;
    void draw_boxed(rt::canvas& target, rt::vec2 top, const card_box& box = {}) const;
    /// Over the spot of the world where the item was found, and less dark.
    void draw_found(rt::canvas& target, rt::vec2 spot, double opacity) const;
    /// Only the icon and the name.
    void draw_heading(rt::canvas& target, rt::vec2 top, double opacity = 1) const;
};

/// Writes as cards do: outlined, with a sheen in a tier's colour.
struct card_pen {
    rt::canvas& target;
    int tier;
    double opacity = 1;

    void write(rt::vec2 at, std::string_view words) const;
    void write_up_to(rt::vec2 top_right, std::string_view words) const;
    /// The primary line at `at`, and the styles and modifiers under it. Returns the top of the next row.
    double write_lines(rt::vec2 at, const item_lines& lines) const;
    /// `at`, moved left by as much as the longest line would pass `right_limit`.
    rt::vec2 fitted(rt::vec2 at, const item_lines& lines, double right_limit) const;
};

/// A dark rectangle with a rim in a tier's colour.
void draw_card_box(rt::canvas& target, rt::rect area, int tier, const card_box& box = {});

} // namespace nilo
