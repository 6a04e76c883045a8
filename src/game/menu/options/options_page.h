#pragma once

#include "game/menu/options/option_rows.h"
#include "game/menu/options/row_window.h"
#include "game/menu/page.h"

namespace nilo {

/// A ring of four tabs, each a list of rows. Every change is saved at once. It is only ever left from a
/// tab's header, and so opens on that header again.
class options_page final : public menu_page {
public:
    explicit options_page(const menu_context& menu) : menu_(menu) {}

    page_change press(button which) override;
    /// Offers a key or pad button to the controls row that is waiting. Under touch control it ends the wait.
    void capture(int code);

    void draw(rt::canvas& target) const override;
    hint_line hint() const override;

private:
    /// Null on the header.
    const option_row* current_row() const;

    void move(button way);
    void confirm(const option_row& row);
    void toggle(const switch_row& row);
    void press_while_editing(option_value edited, button which);
    /// False if the code is refused.
    bool bind(action which, int code);

    const menu_context& menu_;
    options_tab tab_ = options_tab::gameplay;
    row_window cursor_;
    bool editing_ = false; ///< Left and right step the row's value.
};

} // namespace nilo
