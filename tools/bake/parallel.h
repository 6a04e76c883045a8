#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `job` with 0 to count - 1 on every core. If jobs fail, the lowest one's exception is thrown.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bake
