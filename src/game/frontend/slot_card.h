#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

struct slot_summary;

/// One slot's card on the file select; `shift` is its distance from the first card.
/// The dreamer is awake only on the card under the cursor, and moves by `clock`, the music box's frame.
void draw_slot_card(rt::canvas& target, const slot_summary& slot, rt::vec2 shift, bool awake, double clock);

} // namespace nilo
