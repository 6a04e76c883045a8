#pragma once

#include "runtime/geometry.h"

// The moments at which a buff adds a spell of its own. Each does nothing while its buff is off.
namespace nilo {

class game;

/// A star was collected: it joins the dreamer's orbit or, if that is full, renews those in it.
void orbit_collected_star(game& host);
/// Something other than a thought landed a killing blow, which may burst into stars.
void try_star_splitter(game& host, rt::vec2 at);
/// A drop kick began.
void call_shooting_star(game& host, rt::vec2 kick_at);

} // namespace nilo
