#pragma once

#include "game/menu/header.h"
#include "game/menu/menu_context.h"
#include "game/menu/options/options_page.h"
#include "game/menu/quit_menu.h"
#include "game/menu/status/status_page.h"

#include <memory>
#include <optional>

namespace nilo {

class ui_all_nilo;

/// The frame of the pause room: it hands the buttons to the page in front, and draws that page between the
/// status layer and the header. It keeps its place from one pause to the next.
class pause_menu {
public:
    pause_menu(ui_all_nilo& shell, play_input& input);

    /// A direction, a, b or y, once for each time that its handler acts.
    void press(button which);
    /// The key or pad button that came while a controls row was waiting for one.
    void key_captured(int code) { options_.capture(code); }
    /// Every frame of a pause.
    void step() { header_.scroll_names(); }
    void draw(rt::canvas& target) const;

    /// The quit menu lies over the page, which stays as it is.
    bool quitting() const { return quit_menu_.has_value(); }
    void open_quit_menu() { quit_menu_.emplace(); }
    void close_quit_menu() { quit_menu_.reset(); }
    /// The picks of a fusion outlast neither a resume nor the quit menu.
    void drop_fusion_picks() { page_->interrupt(); }

    hint_line hint() const { return quitting() ? quit_menu_->hint() : page_->hint(); }

private:
    void press_in_quit_menu(button which);
    void follow(const page_change& change);

    ui_all_nilo& shell_;
    menu_context context_;
    menu_header header_{context_};
    status_page status_{context_};
    options_page options_{context_};
    std::unique_ptr<menu_page> vault_; ///< Made anew at each opening.
    menu_page* page_ = &status_;
    std::optional<quit_menu> quit_menu_;
};

} // namespace nilo
