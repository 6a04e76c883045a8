#pragma once

#include "game/shell/dialog/conversation.h"

namespace rt {
class canvas;
}

// A conversation as it lies over the game, in window pixels.
namespace nilo {

struct records;

void draw_portraits(rt::canvas& target, const records& all, const conversation::scene& shown);
void draw_dialog_box(rt::canvas& target, const game& running, const conversation::scene& shown,
                     double prompt_clock);

} // namespace nilo
