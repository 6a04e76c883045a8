#pragma once

namespace nilo {

class pc_all_nilo;
struct stats_record;

/// One frame of the buffs' countdowns, the healing after a kill, and the equipment's regeneration.
void tick_thoughts(pc_all_nilo& player);

/// One frame's share of a rate per second. It brings nobody back from a defeat.
void regenerate_health(stats_record& stats, double per_second);

} // namespace nilo
