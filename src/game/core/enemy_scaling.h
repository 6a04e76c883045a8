#pragma once

namespace nilo {

struct records;

/// How much a difficulty adds to the strength of enemies.
double growth_at(int difficulty);
/// What it multiplies stars and experience by.
double reward_at(int difficulty);

/// Sets the strength of enemies, and what they are worth, from the slot's difficulty and the dreamer's level.
void scale_enemies(records& all);

} // namespace nilo
