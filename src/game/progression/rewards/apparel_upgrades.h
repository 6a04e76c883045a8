#pragma once

namespace rt {
class registry;
}

namespace nilo {

/// The four garments that call an upgrade spirit when touched, and their spawners.
void register_apparel_upgrades(rt::registry& kinds);

} // namespace nilo
