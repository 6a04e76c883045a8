#pragma once

#include "game/core/buttons.h"
#include "game/menu/menu_context.h"
#include "game/progression/fusion.h"

#include <optional>
#include <string>

namespace nilo {

/// The stored items of one kind, a cursor over them, and all that can be done to them. Every change is saved
/// at once.
///
/// The picks of a fusion wait at the end of the list, the first pick last, and are not in the grid.
class vault {
public:
    static constexpr int side = 6; ///< Cells to a row, and rows.
    static constexpr int cell_count = side * side;

    vault(const menu_context& menu, item_kind kind);

    /// By a direction, wrapping within the row or the column.
    void move_cursor(button way);
    /// Equips, sells or picks the hovered item, as its mark says. During a fusion it only picks.
    void confirm();
    void cycle_mark();
    void drop_picks() { picks_.reset(); }

    item_kind kind() const { return kind_; }
    /// Cells count from 0, row by row.
    int cursor() const { return cursor_; }
    /// The middle of a cell on the page.
    static rt::vec2 centre_of(int cell);

    /// How many cells, from the first on, hold an item.
    int filled_cells() const;
    const item_record& item_in(int cell) const { return list()[entry_of(cell)]; }
    /// Null on an empty cell.
    const item_record* hovered() const { return cursor_ < filled_cells() ? &item_in(cursor_) : nullptr; }
    const item_record* equipped() const { return list().equipped(); }

    /// Nothing unless a fusion is being put together.
    const std::optional<fusion_picks>& picks() const { return picks_; }
    /// In the order of picking, from 0.
    const item_record& picked(int place) const { return list()[list().size() - 1 - place]; }

private:
    static constexpr int entry_of(int cell) { return cell + 1; }
    item_list& list() const { return menu_.data().items.equipment[kind_]; }

    void see_hovered();
    void equip();
    void salvage();
    void pick();
    /// Why an item can't be the next pick; nothing if it can.
    std::optional<std::string> refusal_of(const item_record& item) const;
    void finish_fusion();
    /// A few words rise from the cursor.
    void announce(std::string words, rt::colour shade) const;

    menu_context menu_;
    item_kind kind_;
    int cursor_ = 0;
    std::optional<fusion_picks> picks_;
};

} // namespace nilo
