#pragma once

#include <cstdint>

namespace rt {

/// Names one instance for the whole run, so it still serves as a key after the instance is gone.
enum class instance_id : std::uint64_t { none = 0 };

} // namespace rt
