#include "game/mounts/rider_state.h"

#include "game/player/player.h"
#include "runtime/world/world.h"

namespace nilo {
namespace {

using enum pc_all_nilo::slot;

} // namespace

void carry_rider_state(const pc_all_nilo& from, pc_all_nilo& to) {
    to.invincible = from.invincible;
    to.aerial_maneuvers = from.aerial_maneuvers;
    to.notreal_cooldown = from.notreal_cooldown;
    to.buff_duration = from.buff_duration;
    // A new form joins the frame's timers only from the next frame, so one due in this frame's pass, as the
    // old form goes, would never fire in it; it fires in the next frame instead, as in a new room.
    for (const int kept : {left_arm_timer, right_arm_timer, invulnerable_timer}) {
        const int left = from.timers[kept];
        to.timers[kept] = left == 0 ? 1 : left;
    }

    to.move_dir = from.move_dir;
    to.anim_dir = from.anim_dir;
    // A swing in progress ends with the old form: the new one's arms are at rest, though their timers and
    // frames go along. So does the halo's glow, but not its spin.
    to.pose.left_arm.index = from.pose.left_arm.index;
    to.pose.right_arm.index = from.pose.right_arm.index;
    to.charge.carry_glow(from.charge);
    to.act_leftattack = from.act_leftattack;

    to.hovering = from.hovering;
    // The star stays where it is and as bright, but the new form's meter rises again from there.
    to.hover.position = from.hover.position;
    to.hover.alpha = from.hover.alpha;
    // Gravity stays off only for a hover that goes on; a dash's pause doesn't come along, as the dash
    // doesn't.
    to.forced_zero = from.forced_zero && from.hovering;
    to.aerial_dash = from.aerial_dash;
    to.aerial_hover = from.aerial_hover;
    to.aerial_jump = from.aerial_jump;
    to.aerial_kick = from.aerial_kick;

    // The highway's sky lines up by all the gates crossed so far, in whatever form.
    to.carried_by = from.carried_by;
}

} // namespace nilo

namespace nilo {

pc_all_nilo& take_over(const pc_all_nilo& old, const rt::kind& kind, rt::vec2 at) {
    auto& next = *rt::instance_cast<pc_all_nilo>(old.world().create(kind, at, pc_all_nilo::standing_depth));
    carry_rider_state(old, next);
    // One made in the frame that the pause begins stays behind in the frozen room, as the old form does.
    next.persistent = old.persistent;
    return next;
}

} // namespace nilo
