#pragma once

#include "game/core/buttons.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// What floats over a thing that wants a button held. `top` is the middle of the thing's top edge.
namespace nilo {

class game;

/// How far the top of the hold bar's frame lies above `top`.
inline constexpr double prompt_bar_rise = 46;

/// A bar that is full when no frames are left.
void draw_prompt_bar(rt::canvas& target, rt::vec2 top, int frames_left);
void draw_prompt_key(rt::canvas& target, const game& running, rt::vec2 top, action key, double alpha = 1);

} // namespace nilo
