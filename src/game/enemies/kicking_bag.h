#pragma once

namespace rt {
class registry;
}

namespace nilo {

/// The bags on stands, in the bedroom and in the dojo. They take hits for ever and give nothing.
void register_kicking_bags(rt::registry& kinds);

} // namespace nilo
