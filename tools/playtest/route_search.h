#pragma once

#include "playtest/rehearsal.h"

#include <optional>
#include <vector>

namespace playtest {

struct errand {
    rt::rect goal;   ///< Where the dreamer's origin has to get.
    rt::rect bounds; ///< What it may not leave on the way.
    int hits_allowed = 0;
    int most_tries = 40000; ///< Moves tried before the search gives up.
};

/// One move of a route, and where it should end.
struct route_leg {
    move way;
    int side = 1;
    int frames = 0;
    rt::vec2 end;
};
using route = std::vector<route_leg>;

/// Tries the repertoire from footing to footing, nearest the goal first. The route is a possible one, not the
/// shortest; without one, the search has run out of places or of patience.
std::optional<route> find_route(rehearsal& stage, const rehearsal::moment& start, const errand& wanted);

} // namespace playtest
