#pragma once

#include "runtime/files/assets.h"

#include <vector>

namespace bake {

struct workshop;

/// Bakes every sound of the table into the data folder's "sounds": effects from their recipes, music from its
/// scores. Throws if a row has no source or a source no row.
std::vector<rt::sound_asset> bake_sounds(const workshop& shop);

} // namespace bake
