#include "game/bodies/platform_parent.h"

#include "game/player/player.h"

#include <cmath>

namespace nilo {

void ao_platform_parent::bear(rt::instance& walker) {
    const auto* player = walker.as<pc_all_nilo>();
    if (player && !player->jumping && !common().dialog_active) on_trodden();
}

void ao_platform_parent::carry_rider(rt::vec2 change, double drops_away_at) const {
    pc_all_nilo* player = player_of(world());
    if (!player) return;

    const tile_body& body = player->body;
    const rt::rect before = shape_at(position() - change).bounds();
    const double standing_row = y - 1;
    const bool ridden = player->x + body.right_bb >= before.left &&
                        player->x + body.left_bb <= before.right - 1 &&
                        std::abs(player->y + body.bottom_bb - standing_row) <= std::abs(change.y) &&
                        !body.act_fallbelow && player->jump_speed >= 0;
    if (!ridden) return;

    if (!body.check_side(body.beside(change.x))) player->x += change.x;
    // Ground under the feet keeps them where they are, unless it is this platform's own top: a dreamer who
    // came down onto it in the frame that it rose is in it, and is lifted out rather than left to fall
    // through.
    const double feet = player->y + body.bottom_bb;
    const bool in_it = feet > standing_row && feet < shape_at(position()).bounds().bottom;
    if (change.y < drops_away_at && (in_it || !body.on_ground()) && !body.check_above(body.top_bb))
        player->stand_at({player->x, standing_row});
}

} // namespace nilo
