#pragma once

#include "game/frontend/slot_summary.h"

namespace nilo {

class game;

/// Builds the records, wipes the slots after a fresh install, and looks into each slot once.
/// The current slot is then the cursor's, but the records still hold the last one: play loads its own.
slot_summaries boot_records(game& played);

} // namespace nilo
