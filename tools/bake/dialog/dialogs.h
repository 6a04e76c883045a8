#pragma once

#include "bake/workshop.h"
#include "runtime/files/assets.h"

namespace bake {

/// Checks every assets/dialog/<zone>_<speaker>.txt against the dialog box's font, and writes its file for
/// each save slot. Gives the files written.
std::vector<path> bake_dialogs(const workshop& shop, const rt::font_asset& font);

} // namespace bake
