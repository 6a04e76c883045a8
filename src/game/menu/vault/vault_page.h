#pragma once

#include "game/menu/page.h"
#include "game/menu/vault/vault.h"

namespace nilo {

struct card_button;
struct item_icon;

/// The grid of one kind's items. Beside it stands the hovered item's card, the forecast of a fusion, or tips.
class vault_page final : public menu_page {
public:
    vault_page(const menu_context& menu, item_kind kind) : menu_(menu), vault_(menu, kind) {}

    page_change press(button which) override;
    void interrupt() override { vault_.drop_picks(); }
    void draw(rt::canvas& target) const override;
    hint_line hint() const override;

private:
    page_change back();

    void draw_grid(rt::canvas& target) const;
    void draw_hovered(rt::canvas& target, const item_record& item) const;
    void draw_fusion(rt::canvas& target, const fusion_picks& picks) const;
    /// The button that brings up a second card over the grid, and that card while it is asked for.
    /// The card keeps clear of `lines_left`, where the lines beside it start.
    void draw_second_card(rt::canvas& target, const item_record& item, const card_button& opener,
                          double lines_left) const;
    item_icon icon_of(const item_record& item) const;

    menu_context menu_;
    vault vault_;
};

} // namespace nilo
