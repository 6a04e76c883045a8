/*
 * Keeps an attack beside the dreamer by running its `keep_up` in the end-step and again at the
 * room's end. Without a player neither pass does anything.
 */
#include "game/attacks/escort.h"

#include "game/player/figure.h"
#include "game/player/player.h"

namespace nilo {

void escort::on_end_step() {
    if (pc_all_nilo* player = player_of(world())) keep_up(*player);
}

void escort::on_room_end() {
    // Set only around the extra pass, so that an override can tell it from a normal frame.
    leaving_room_ = true;
    on_end_step();
    leaving_room_ = false;
}

void escort::face_like(const pc_all_nilo& player) {
    move_dir = player.anim_dir;
    // The absolute value makes repeated calls harmless: -2 facing left stays -2.
    scale.x = std::abs(scale.x) * move_dir;
}

void escort::hold_in(const pc_all_nilo& player, hand which, rt::vec2 reach) {
    // Facing right the left arm is the far one, and facing left it is the right arm.
    const bool far_arm = (which == hand::left) == (move_dir > 0);
    depth = depth_beside_player(far_arm);
    move_to(player.position() + shoulder_offset(player.pose, move_dir, far_arm) + ahead(reach));
}

int escort::depth_beside_player(bool behind) {
    constexpr int layer = 100;
    return pc_all_nilo::standing_depth + (behind ? layer : -layer);
}

} // namespace nilo
