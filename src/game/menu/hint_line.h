#pragma once

#include "game/core/buttons.h"

#include <string>

namespace rt {
class canvas;
}

namespace nilo {

class menu_context;

/// The line at the foot of every page: `name`, `text`, the glyph of `key`, then `end`.
struct hint_line {
    std::string name;
    std::string text;
    std::string end;
    action key = action::selectjump;
};

void draw_hint_line(rt::canvas& target, const menu_context& menu, const hint_line& hint);

} // namespace nilo
