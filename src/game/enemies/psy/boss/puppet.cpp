#include "game/enemies/psy/boss/puppet.h"

#include "ids/art_psy_boss.h"
#include "runtime/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace nilo::psy {
namespace {

constexpr double puppet_appears = 5; ///< The head's scale at which the body starts to show.
constexpr double lowered = 30;
constexpr double lowering_step = 3;

// Where the parts hang from the torso's origin, in unscaled pixels.
constexpr double left_shoulder = -79;
constexpr double right_shoulder = 78;
constexpr double jaw_hinge = -59;
constexpr double tongue_root = -43;

} // namespace

void sway_value::sway(double low, double high, double step) {
    if (dir > 0) {
        if (value < high)
            value = std::min(value + step, high);
        else
            dir = -1;
    } else if (value > low) {
        value = std::max(value - step, low);
    } else {
        dir = 1;
    }
}

void puppet::sway(sway_mode mode) {
    switch (mode) {
    case sway_mode::guard:
        head.value = std::min(head.value + lowering_step, lowered);
        neck.sway(-2, 2, 0.2);
        left_arm.sway(-2, 2, 0.2);
        right_arm.sway(-2, 2, 0.2);
        break;
    case sway_mode::bite:
        head.sway(0, lowered, lowering_step);
        neck.sway(-20, 20, 2);
        left_arm.sway(-10, 20, 2);
        right_arm.sway(-20, 10, 2);
        break;
    case sway_mode::rest:
        head.value = std::max(head.value - lowering_step, 0.0);
        neck.sway(-10, 10, 0.1);
        left_arm.sway(-5, 5, 0.1);
        right_arm.sway(-5, 5, 0.1);
        break;
    }
}

bool puppet::snap() {
    if (jaw_dir > 0) {
        if (jaw_offset < jaw_open)
            jaw_offset = std::min(jaw_offset + jaw_speed, jaw_open);
        else
            jaw_dir = -1;
        return true;
    }
    if (jaw_offset > 0) {
        jaw_offset = std::max(jaw_offset - jaw_speed, 0.0);
        return true;
    }
    jaw_dir = 1;
    return false;
}

void puppet::swing(double& arm_index) {
    arm_index += 1.0 / 3;
    if (arm_index >= arm_frames) arm_index -= arm_frames;
}

void puppet::finish_swings() {
    for (double* arm : {&leftarm_index, &rightarm_index})
        if (std::floor(*arm) != 0) swing(*arm);
}

void draw_puppet(rt::canvas& target, const puppet& shown, rt::vec2 at, const puppet_look& look) {
    {
        // Its shadow is all there is of it while it is small, and a flinch never reddens it.
        const auto untinted = target.shade(rt::no_shader{});
        target.sprite(head_shadow, look.beat, at, {.scale = {look.scale, look.scale}, .alpha = look.alpha});
    }
    const double s = std::max(0.5 * (look.scale - puppet_appears), 0.0);
    if (s <= 0) return;
    const double bob = shown.body.value;
    const double neck = shown.neck.value;
    const double jaw = shown.jaw_offset;
    const double head_y = 2 * bob + shown.head.value;
    target.sprite(spr::ao_psy_boss_torso, 0, {at.x, at.y + bob * s}, {.scale = {s, s}});
    target.sprite(spr::ao_psy_boss_swiping, shown.leftarm_index, {at.x + left_shoulder * s, at.y + bob * s},
                  {.scale = {s, s}, .angle = shown.left_arm.value});
    target.sprite(spr::ao_psy_boss_swiping, shown.rightarm_index, {at.x + right_shoulder * s, at.y + bob * s},
                  {.scale = {-s, s}, .angle = shown.right_arm.value});
    const double jaw_x = at.x + jaw * rt::sin_degrees(neck) * s;
    const double jaw_drop = jaw * rt::cos_degrees(neck);
    target.sprite(spr::ao_psy_boss_jaw, shown.head_index, {jaw_x, at.y + (head_y + jaw_drop + jaw_hinge) * s},
                  {.scale = {s, s}, .angle = neck});
    if (shown.head_index < 2) {
        const rt::vec2 tongue_at{jaw_x, at.y + (head_y + jaw_drop + tongue_root) * s};
        if (look.panting)
            target.sprite(spr::ao_psy_boss_panting, look.frame, tongue_at, {.scale = {s, s}, .angle = neck});
        else
            target.sprite(spr::ao_psy_boss_tongue, 0, tongue_at, {.scale = {s, s}, .angle = neck});
    }
    target.sprite(spr::ao_psy_boss_head, shown.head_index, {at.x, at.y + (head_y + jaw_hinge) * s},
                  {.scale = {s, s}, .angle = neck});
}

} // namespace nilo::psy
