/*
 * A breakable enemy that hangs from a hook and swings when hit. A blow sets the direction and the
 * top speed of the swing; `on_step` then bends the speed back through the middle, and each new
 * swing is weaker, until the bag settles at angle 0. The angle also moves the bag's centre, while
 * drops use the point straight below the hook.
 */
#include "game/hub/punching_bag.h"

#include "game/player/player.h"
#include "ids/art_bed_lessons.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr enemy_row bag_row{.sprite = spr::ao_bed_punchingbag_stand,
                            .scaling = scaling::unscaled,
                            .hp_base = 50,
                            .box = {-9, 43, -16, 15},
                            .arms = {.harmful = false},
                            .wakes = waking::never_sleeps,
                            .hits = hits::breakable,
                            .experience = false,
                            .item_drops = false};

constexpr rt::vec2 chain{0, 256};
constexpr double speed_per_blow = 0.5;
constexpr double top_speed = 0.8;
constexpr double easing = 0.05;

} // namespace

ao_bed_punchingbag_untracked::ao_bed_punchingbag_untracked() : enemy(bag_row) {}

rt::vec2 ao_bed_punchingbag_untracked::centre() const {
    return position() + rt::rotated(chain, angle);
}

rt::vec2 ao_bed_punchingbag_untracked::drop_point() const {
    return position() + chain;
}

void ao_bed_punchingbag_untracked::on_hit(const attack& /*blow*/) {
    const pc_all_nilo* player = player_of(world());
    if (!player) return;
    // The bag swings away from the player, judged from where it hangs now rather than from the
    // hook.
    angle_dir_ = player->x < centre().x ? 1 : -1;
    play(spr::ao_bed_punchingbag_left);
    face(angle_dir_);
    // Blows add up to a limit: from rest the first gives 0.5, the second at most 0.8.
    max_speed_ = std::min(max_speed_ + speed_per_blow, top_speed);
    angle_speed_ = angle_dir_ * max_speed_;
}

void ao_bed_punchingbag_untracked::on_step() {
    if (max_speed_ <= 0) {
        // The clamp takes off no more than what is left, so the angle lands on 0.
        angle -= std::clamp(angle, -easing, easing);
        return;
    }
    const int side = angle_dir_;
    // Speed measured along the current side: positive going out, negative coming back. At a top
    // speed of 0.5 it falls by 0.05 a frame, so the bag reaches about 2.25 degrees before it
    // returns.
    const double outward = side * angle_speed_;
    if (outward > -max_speed_ || side * angle > 0) {
        angle_speed_ = side * std::max(outward - easing, -max_speed_);
    } else { // It is back through the middle, and starts a weaker swing to the other side.
        // A swing of 0.5 is followed by one of 0.45. Flipping the side makes the inward speed
        // count as outward from the next frame on.
        max_speed_ = std::max(max_speed_ - easing, 0.0);
        angle_speed_ = side * std::min(outward + easing, max_speed_);
        angle_dir_ = -side;
    }
    angle += angle_speed_;
}

void ao_bed_punchingbag_untracked::on_death() {
    leave_splatter();
    remove_after(1);
}

void ao_bed_punchingbag_untracked::on_draw(rt::canvas& target) {
    target.sprite(spr::ao_bed_punchingbag_chain, 0, position(), {.angle = angle});
    enemy::on_draw(target);
}

} // namespace nilo
