#pragma once

#include "game/core/buttons.h"
#include "game/menu/marquee.h"
#include "game/menu/quit_menu.h"

#include <optional>

namespace nilo {

class ui_all_nilo;

/// The pages of the pause room. It keeps its place from one pause to the next.
class pause_menu {
public:
    explicit pause_menu(ui_all_nilo& shell) : shell_(shell) {}

    /// A direction, a, b or y, once for each time that its handler acts.
    void press(button which);
    /// The key or pad button that came while a controls row was waiting for one.
    void key_captured(int code);
    /// Every frame of a pause.
    void step();
    void draw(rt::canvas& target) const;

    /// The quit menu lies over the page, which stays as it is.
    bool quitting() const { return quit_menu_.has_value(); }
    void open_quit_menu() { quit_menu_.emplace(); }
    void close_quit_menu() { quit_menu_.reset(); }
    /// The picks of a fusion outlast neither a resume nor the quit menu.
    void drop_fusion_picks();

private:
    void press_in_quit_menu(button which);

    ui_all_nilo& shell_;
    std::optional<quit_menu> quit_menu_;
    marquee player_name_;
    marquee dream_name_;
};

} // namespace nilo
