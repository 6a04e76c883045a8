#pragma once

#include "game/core/buttons.h"

namespace rt {
class canvas;
}

namespace nilo {

enum class quit_choice { cancel, wake_up, reboot };
template <>
inline constexpr auto names_of<quit_choice> = words("CANCEL", "WAKE UP", "REBOOT");

/// The hint line of a choice. The glyph of the confirm button stands before `end`.
struct quit_hint {
    std::string_view name;
    std::string_view text;
    std::string_view end;
};

/// A ring of three choices.
class quit_menu {
public:
    /// By left or right.
    void turn(button way);
    quit_choice choice() const { return choice_; }
    quit_hint hint() const;

private:
    quit_choice choice_ = quit_choice::cancel;
    bool turned_left_ = false;
};

} // namespace nilo
