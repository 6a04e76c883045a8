#pragma once

#include <SDL.h>

namespace platform {

/// The virtual-key number of a key; 0 for a key that has none.
int virtual_key(const SDL_Keysym& key);

/// The pad code of a standard button; -1 for a button that has none.
int pad_code(SDL_GameControllerButton button);

} // namespace platform
