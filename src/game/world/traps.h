#pragma once

#include "runtime/world/instance.h"

namespace nilo {

inline constexpr rt::kind all_traps{"ao_trap_parent"};
/// Bounces the dreamer back out, and is the end of any enemy that walks into it.
inline constexpr rt::kind pitfall{"ao_all_pitfall", &all_traps};

} // namespace nilo
