#pragma once

#include "bake/workshop.h"

namespace bake {

/// Writes <folder>/<file>.png under `sheets` for every drawing whose path below assets/art contains `only`.
void draw_contact_sheets(const workshop& shop, const path& sheets, std::string_view only);

} // namespace bake
