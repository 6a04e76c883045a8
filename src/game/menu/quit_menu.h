#pragma once

#include "game/menu/hint_line.h"

namespace nilo {

enum class quit_choice { cancel, wake_up, reboot };
template <>
inline constexpr auto names_of<quit_choice> = words("CANCEL", "WAKE UP", "REBOOT");

/// A ring of three choices. It is drawn in place of the page that it was opened on.
class quit_menu {
public:
    /// By left or right.
    void turn(button way);
    quit_choice choice() const { return choice_; }

    void draw(rt::canvas& target, const menu_context& menu) const;
    hint_line hint() const;

private:
    quit_choice choice_ = quit_choice::cancel;
    bool turned_left_ = false;
};

} // namespace nilo
