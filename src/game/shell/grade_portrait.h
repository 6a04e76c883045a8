#pragma once

#include "game/core/player_records.h"
#include "ids/art_interface.h"
#include "runtime/drawing/canvas.h"

namespace nilo {

/// The dreamer's face as a grade makes it, wearing the upgrades that have been found.
inline void draw_grade_portrait(rt::canvas& target, const stats_record& stats, int grade, rt::vec2 at,
                                const rt::sprite_style& style = {}) {
    target.sprite(spr::ui_gui_portrait, grade, at, style);
    for (const auto& [slot, overlay] : {std::pair{apparel_slot::body, spr::ui_gui_bodyupgrade},
                                        std::pair{apparel_slot::head, spr::ui_gui_headupgrade},
                                        std::pair{apparel_slot::neck, spr::ui_gui_neckupgrade}})
        if (stats.upgrade[slot]) target.sprite(overlay, 0, at, style);
}

} // namespace nilo
