#pragma once

namespace rt {
class registry;
}

// Each family of attacks keeps its classes to itself, and is reached by their names.
namespace nilo {

void add_emptiness_attacks(rt::registry& kinds);
void add_everything_attacks(rt::registry& kinds);
void add_kicks(rt::registry& kinds);
void add_multi_sword_style(rt::registry& kinds);
void add_sword_attacks(rt::registry& kinds);
void add_wind_attacks(rt::registry& kinds);

} // namespace nilo
