#pragma once

#include "bake/bundle.h"

namespace bake {

/// The four bitmap fonts, on a page of their own.
bundle bake_fonts(const workshop& shop);

} // namespace bake
