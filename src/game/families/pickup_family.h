#pragma once

#include "runtime/world/kind.h"

namespace nilo {

/// Everything that flies to the dreamer when touched, whose frame is `ao_pickup_parent`. Gates carry its
/// members along with the enemies, so the family is known below both.
inline constexpr rt::kind pickup_family{"ao_pickup_parent"};

} // namespace nilo
