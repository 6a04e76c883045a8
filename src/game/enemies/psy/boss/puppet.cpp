#include "game/enemies/psy/boss/puppet.h"

#include "ids/art_psy_boss.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace nilo::psy {
namespace {

constexpr double puppet_appears = 5; ///< The head's scale at which the body starts to show.
constexpr double lowered = 30;
constexpr double lowering_step = 3;

// How far neck and arms turn, in degrees, and how fast. Guarding, it barely trembles.
constexpr sway_span guard_tremble{-2, 2, 0.2};
// Biting, it thrashes: the neck swings wide, and the arms lopsidedly, each the mirror of the other.
constexpr sway_span bite_neck{-20, 20, 2};
constexpr sway_span bite_left_arm{-10, 20, 2};
constexpr sway_span bite_right_arm{-20, 10, 2};
// At rest it sways slowly.
constexpr sway_span rest_neck{-10, 10, 0.1};
constexpr sway_span rest_arm{-5, 5, 0.1};

/// How much bigger the body grows for each step of the head's scale beyond `puppet_appears`.
constexpr double body_growth = 0.5;
/// The head bobs this many times as far as the torso.
constexpr double head_bob = 2;
/// An arm turns a third of a picture on each step of its swing, so that each picture shows for three steps.
constexpr double arm_swing_step = 1.0 / 3;
/// From this face on the mouth is open, and hides the tongue.
constexpr int mouth_open_face = 2;

// Where the parts hang from the torso's origin, in unscaled pixels.
constexpr double left_shoulder = -79;
constexpr double right_shoulder = 78;
constexpr double jaw_hinge = -59;
constexpr double tongue_root = -43;

} // namespace

void sway_value::sway(const sway_span& span) {
    if (dir > 0) {
        if (value < span.high)
            value = std::min(value + span.step, span.high);
        else
            dir = -1;
    } else if (value > span.low) {
        value = std::max(value - span.step, span.low);
    } else {
        dir = 1;
    }
}

void puppet::sway(sway_mode mode) {
    switch (mode) {
    case sway_mode::guard:
        head.value = std::min(head.value + lowering_step, lowered);
        neck.sway(guard_tremble);
        left_arm.sway(guard_tremble);
        right_arm.sway(guard_tremble);
        break;
    case sway_mode::bite:
        head.sway({0, lowered, lowering_step});
        neck.sway(bite_neck);
        left_arm.sway(bite_left_arm);
        right_arm.sway(bite_right_arm);
        break;
    case sway_mode::rest:
        head.value = std::max(head.value - lowering_step, 0.0);
        neck.sway(rest_neck);
        left_arm.sway(rest_arm);
        right_arm.sway(rest_arm);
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
    arm_index += arm_swing_step;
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
    const double s = std::max(body_growth * (look.scale - puppet_appears), 0.0);
    if (s <= 0) return;
    const double bob = shown.body.value;
    const double neck = shown.neck.value;
    const double jaw = shown.jaw_offset;
    const double head_y = head_bob * bob + shown.head.value;
    target.sprite(spr::ao_psy_boss_torso, 0, {at.x, at.y + bob * s}, {.scale = {s, s}});
    target.sprite(spr::ao_psy_boss_swiping, shown.leftarm_index, {at.x + left_shoulder * s, at.y + bob * s},
                  {.scale = {s, s}, .angle = shown.left_arm.value});
    target.sprite(spr::ao_psy_boss_swiping, shown.rightarm_index, {at.x + right_shoulder * s, at.y + bob * s},
                  {.scale = {-s, s}, .angle = shown.right_arm.value});
    const double jaw_x = at.x + jaw * rt::sin_degrees(neck) * s;
    const double jaw_drop = jaw * rt::cos_degrees(neck);
    target.sprite(spr::ao_psy_boss_jaw, shown.head_index, {jaw_x, at.y + (head_y + jaw_drop + jaw_hinge) * s},
                  {.scale = {s, s}, .angle = neck});
    if (shown.head_index < mouth_open_face) {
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
