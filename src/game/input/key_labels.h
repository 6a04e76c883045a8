#pragma once

#include "runtime/files/ids.h"

#include <string>

// How keys and pad buttons are shown.
namespace nilo {

/// The text on a key's cap; "error" for a key that has none. The small font draws the arrows' labels as
/// arrows.
std::string check_keyboard(int code);
/// Only a key with a label may be bound.
bool check_keybind(int code);

/// A pad button's picture. Raw buttons share one.
rt::sprite_id check_gamepad(int code);
/// A pad button's frame in the strip of the controls page.
int check_padanim(int code);

} // namespace nilo
