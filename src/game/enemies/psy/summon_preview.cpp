/*
 * Draws a creature about to be summoned, its size and its bob both growing with the wind-up.
 */
#include "game/enemies/psy/summon_preview.h"

#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo::psy {

void draw_summon_preview(rt::canvas& target, const summon_look& look, double beat, rt::vec2 at, double bob,
                         int dir, double wound) {
    // Halfway, a `grown` of 2 gives 1; a bob of 10 at a share of 0.5 then shifts it by 5.
    const double size = look.grown * wound;
    target.sprite(look.preview, beat, {at.x, at.y + rt::round(look.bob_share * bob * size)},
                  {.scale = {dir * size, size}});
}

} // namespace nilo::psy
