#pragma once

namespace rt {
class registry;
}

namespace nilo {

/// The highway's kick symbols, and the crate that holds the first sword.
void register_hub_breakables(rt::registry& kinds);

} // namespace nilo
