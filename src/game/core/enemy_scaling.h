#pragma once

namespace nilo {

struct records;

/// Sets the strength of enemies, and what they are worth, from the slot's difficulty and the dreamer's level.
void scale_enemies(records& all);

} // namespace nilo
