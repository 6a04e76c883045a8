#pragma once

namespace rt {
class registry;
}

// Ornaments that take no part in play, but have a life of their own.
namespace nilo {

/// Balloons, streamers and the dojo's clock.
void register_fairground(rt::registry& kinds);
/// The colosseum's audience.
void register_skulls(rt::registry& kinds);

} // namespace nilo
