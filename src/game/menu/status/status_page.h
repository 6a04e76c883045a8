#pragma once

#include "game/menu/page.h"
#include "game/menu/status/status_grid.h"

namespace nilo {

/// The pause menu's home: a cursor over the slots and rows. Confirm on a points row or on the thought row
/// turns the directions from moving the cursor to changing that row.
class status_page final : public menu_page {
public:
    explicit status_page(const menu_context& menu) : menu_(menu) {}

    page_change press(button which) override;
    void draw(rt::canvas& target) const override;
    hint_line hint() const override;

    /// Nothing while the cursor is on a row.
    std::optional<item_kind> hovered_slot() const { return slot_of(cell_); }

private:
    page_change confirm();
    page_change open_vault(item_kind kind);
    /// False if the concept is not owned, or active already.
    bool activate(concept_kind family);

    void press_in_row(button which);
    void leave_row();
    void move_point(attribute raised, button way);
    void turn_thought_wheel(button way);
    void switch_thought();

    void draw_middle_panel(rt::canvas& target) const;

    const menu_context& menu_;
    status_cell cell_ = status_cell::options;
    bool in_row_ = false;
};

} // namespace nilo
