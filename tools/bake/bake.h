#pragma once

#include "bake/workshop.h"
#include "runtime/files/assets.h"

namespace bake {

/// Brings the data folder and the id headers up to date with the sources, and returns what is in them.
rt::asset_lists bake_all(const workshop& shop);

} // namespace bake
