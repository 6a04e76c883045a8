#pragma once

#include "bake/cache.h"
#include "bake/files.h"

namespace bake {

/// Where a bake reads and writes.
struct workshop {
    path assets; ///< The sources.
    path data;   ///< What the game loads.
    path ids;    ///< The generated headers.
    cache results;
};

} // namespace bake
