#pragma once

#include "game/core/enums.h"

#include <string>

namespace nilo {

/// Whoever has a dialog file: a zone code, then a name.
enum class speaker {
    air_sensei,
    air_upgrade,
    all_compendiumofdreams,
    all_conscience,
    all_warning,
    bed_brom,
    bed_conscience,
    ear_rin,
    nor_upgrade,
    psy_catastrophe,
    psy_upgrade,
    qvt_aldrovremo,
    qvt_dwadmode,
    qvt_endlessmode,
    rac_ticktock,
    spa_brom,
    spa_upgrade
};
template <>
inline constexpr auto names_of<speaker> = words("air_sensei", "air_upgrade", "all_compendiumofdreams",
                                                "all_conscience", "all_warning", "bed_brom", "bed_conscience",
                                                "ear_rin", "nor_upgrade", "psy_catastrophe", "psy_upgrade",
                                                "qvt_aldrovremo", "qvt_dwadmode", "qvt_endlessmode",
                                                "rac_ticktock", "spa_brom", "spa_upgrade");

/// The speaker's file for a save slot, in the shipped data and in the user's folder alike.
std::string dialog_path(speaker who, int slot);

} // namespace nilo
