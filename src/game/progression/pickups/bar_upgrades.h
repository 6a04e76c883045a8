#pragma once

namespace rt {
class registry;
}

namespace nilo {

/// The upgrades that add a segment of health or mana for good, once in each zone, and their spawners.
void register_bar_upgrades(rt::registry& kinds);

} // namespace nilo
