#pragma once

#include "game/enemies/psy/psy_enemies.h"
#include "ids/art_psy_enemies.h"

namespace rt {
class canvas;
}

// What a rift is about to let out grows in its middle while it winds up, bobbing and turned to the dreamer.
namespace nilo::psy {

/// How a summoned kind shows itself before it comes out.
struct summon_look {
    const enemy_trio* kind;
    rt::sprite_id preview;
    double bob_share = 1; ///< Of the rift's bob that it rides, and comes out at.
    double grown = 1;     ///< Its scale when the wind-up ends; a catillithid is drawn twice as large.
};

inline constexpr summon_look brain_look{&elder_brains, spr::ao_psy_elderbrain_moving};
inline constexpr summon_look catillithid_look{&catillithids, spr::ao_psy_catillithid_spawning, 0.5, 2};

/// The preview at `at`, `wound` of the way through the wind-up (0 to 1), facing `dir`, with the rift's `bob`.
void draw_summon_preview(rt::canvas& target, const summon_look& look, double beat, rt::vec2 at, double bob,
                         int dir, double wound);

/// Where the summoned comes out.
constexpr rt::vec2 summon_point(const summon_look& look, rt::vec2 at, double bob) {
    return {at.x, at.y + look.bob_share * bob};
}

} // namespace nilo::psy
