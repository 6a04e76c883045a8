/*
 * Defines register_kinds with an empty body, so it registers nothing.
 */
#include "game/kinds.h"

namespace nilo {

void register_kinds([[maybe_unused]] rt::registry& kinds) {}

} // namespace nilo
