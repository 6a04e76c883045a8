/*
 * Enters the music box, the floating texts, the banners, the splatter and the corpse into the
 * registry of kinds.
 */
#include "game/kinds.h"

#include "game/presentation/corpse.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/headline_banners.h"
#include "game/presentation/music_box.h"
#include "game/presentation/rankup_banner.h"
#include "game/presentation/splatter.h"

namespace nilo {

void register_presentation_kinds(rt::registry& kinds) {
    kinds.add<ui_gui_musicbox>();
    // The four final classes stand here without drifting_text, which declares no class_kind of its
    // own.
    kinds.add<ui_gui_floatingtext, ui_gui_largefloatingtext, ui_gui_pausefloatingtext,
              ui_gui_largelifebartext>();
    kinds.add<ui_gui_rankuptext, ui_gui_warningtext, ui_gui_zonetitletext, ui_gui_arenatext>();
    kinds.add<ui_gui_splatterstandard, ui_gui_corpse>();
}

} // namespace nilo
