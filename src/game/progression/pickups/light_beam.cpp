#include "game/progression/pickups/light_beam.h"

#include "game/core/common_record.h"
#include "ids/art_pickups.h"
#include "runtime/drawing/canvas.h"

namespace nilo {

void light_beam::draw(rt::canvas& target, const common_record& common, double x, rt::colour tint) const {
    if (!shown()) return;
    constexpr double overhang = 32;
    // A window can be smaller than the view that it shows.
    const double height = std::max(common.win_height, common.game_height);
    target.sprite_stretched(
        spr::ao_all_thoughtbeam, 0,
        {x - halfwidth, common.view_y - overhang, x + halfwidth, common.view_y + height + overhang},
        {.tint = tint});
}

} // namespace nilo
