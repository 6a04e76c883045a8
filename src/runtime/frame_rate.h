#pragma once

namespace rt {

inline constexpr int frames_per_second = 60;

} // namespace rt
