/*
 * Builds dialog file paths, such as txt_jf_dia_bed\txt_jf_dia_bed_brom_2.json for bed_brom in slot
 * 2.
 */
#include "game/core/speakers.h"

#include <fmt/core.h>

namespace nilo {

std::string dialog_path(speaker who, int slot) {
    const std::string_view name = name_of(who);
    return fmt::format("txt_jf_dia_{}\\txt_jf_dia_{}_{}.json", name.substr(0, name.find('_')), name, slot);
}

} // namespace nilo
