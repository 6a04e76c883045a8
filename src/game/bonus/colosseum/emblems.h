#pragma once

namespace rt {
class registry;
}

namespace nilo::colosseum {

/// The two emblems beside the cage: touching one picks the kind of round and takes the other away.
void register_emblems(rt::registry& kinds);

} // namespace nilo::colosseum
