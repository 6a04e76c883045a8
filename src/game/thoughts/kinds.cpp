/*
 * Enters the kinds of the thoughts' spells and effects in the registry.
 */
#include "game/kinds.h"

#include "game/thoughts/anchored_icon.h"
#include "game/thoughts/cosmic_beam.h"
#include "game/thoughts/flying_spells.h"
#include "game/thoughts/lasting_spells.h"
#include "game/thoughts/satellite_star.h"
#include "game/thoughts/star_splitter.h"
#include "game/thoughts/thought_bubble.h"

namespace nilo {

void register_thought_kinds(rt::registry& kinds) {
    // These classes live in an unnamed namespace in their own source file, so only a function
    // there can name them.
    register_lasting_spells(kinds);
    kinds.add<ao_all_thoughtbubble, ui_gui_splatteranchored, pa_tho_supernovastar_projectile,
              pa_tho_meteorstorm_projectile, pa_tho_cosmicbeam_projectile, pa_tho_satellitestar,
              pa_tho_starsplitter, pa_tho_shootingstar, pa_tho_shootingbonus>();
}

} // namespace nilo
