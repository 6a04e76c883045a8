/*
 * Fires a beam that stays in the caster's hand, sweeps up and down, and flies off thinning when
 * its time is up. The life timer separates the two phases: above 1 `on_step` holds and aims the
 * beam, and from then on `on_timer` moves it away frame by frame. Casting again while a beam
 * exists prolongs the running ones. A beam thinned by flying off, or left behind by a turn of the
 * caster, is fired afresh from the hand.
 */
#include "game/thoughts/cosmic_beam.h"

#include "game/player/player.h"
#include "game/thoughts/spell_figures.h"
#include "ids/art_thoughts.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double fan_step = 10;
constexpr double hand_reach = 20;
constexpr double base_speed = 10;
constexpr int leaving_allowance = 10; // Frames of a cast that the fly-off makes up for.
// About as long as `fly_off` takes from full thickness, 1 / 0.04 = 25 frames. With less time left,
// a turn of the dreamer no longer restarts the beam.
constexpr int too_late_to_refire = 25;
constexpr double thinning_rate = 0.04;

constexpr double cap_length = 100;
constexpr double middle_length = 20;
constexpr double shortest = 2; // Just the two caps.
constexpr double longest = 5;
constexpr double growth_per_speed = 0.01;
constexpr double scroll_speed = 20;

// It points at a spot that circles an ellipse ahead of the dreamer.
constexpr double ellipse_distance = 600;
constexpr rt::vec2 ellipse_radii{100, 200};
constexpr double first_sweep = 210;
constexpr double most_sweep_damping = 2;

double elevation(double sweep) {
    // The radius of the ellipse at the sweep angle: 100 at 0 degrees and 200 at 90. Seen from 600
    // behind the centre, the second spot stands about 18 degrees up. The result is signed around
    // zero, because `aim` adds the fan angle and mirrors the sum by `move_dir`.
    const double radius =
        ellipse_radii.x * ellipse_radii.y /
        std::hypot(ellipse_radii.x * rt::sin_degrees(sweep), ellipse_radii.y * rt::cos_degrees(sweep));
    return rt::angle_difference(rt::direction({-ellipse_distance, 0}, rt::polar(radius, sweep)), 0);
}

int frames_per_cast(const records& all) {
    return thought_frames(all, thought::cosmic) - leaving_allowance;
}

} // namespace

void pa_tho_cosmicbeam_projectile::on_create() {
    spell::on_create();
    attached = true;
    sprite = spr::pa_tho_cosmicbeam_start;
    const int life = frames_per_cast(data()) + equipment().bonus_projduration;
    hit_every(rehit_frames);
    timers.arm(life_timer, life);
    run_speed_ = base_speed + equipment().bonus_projspeed;
    // Short lives make exactly one turn: 60 frames at speed 10 give 600 / 360 = 1.67, so 6 degrees
    // a frame. The divisor stops at 2, so a life of 120 frames sweeps 5 degrees a frame and makes
    // more than one turn.
    sweep_speed_ = run_speed_ / std::min(life * run_speed_ / rt::full_turn, most_sweep_damping);
    fire();
}

void pa_tho_cosmicbeam_projectile::prolong() {
    timers[life_timer] += frames_per_cast(data());
    // The beam has already begun to fly off. The added time lifts the timer above 1, so `on_step`
    // takes over, lets it thin out and then fires it again.
    if (scale.y < 1) refiring_ = true;
}

void pa_tho_cosmicbeam_projectile::fire() {
    const pc_all_nilo* dreamer = caster();
    if (!dreamer) return;
    refiring_ = false;
    // Set before `aim` and `stay_in_hand`, which both depend on it.
    move_dir = dreamer->anim_dir;
    scale.y = 1;
    length_ = shortest;
    sweep_ = first_sweep;
    aim();
    stay_in_hand(*dreamer);
    play_sound(snd::se_lig_laser);
}

void pa_tho_cosmicbeam_projectile::aim() {
    angle = (elevation(sweep_) + fan_angle_) * move_dir;
    scale.x = length_ * move_dir;
}

void pa_tho_cosmicbeam_projectile::stay_in_hand(const pc_all_nilo& dreamer) {
    move_to(dreamer.position() + rt::vec2{hand_reach * move_dir, 0});
}

bool pa_tho_cosmicbeam_projectile::fly_off() {
    if (scale.y <= 0) return false;
    scale.y -= thinning_rate;
    move_to(position() + along(run_speed_));
    return true;
}

rt::vec2 pa_tho_cosmicbeam_projectile::along(double distance) const {
    // For a beam to the left both the distance and the angle change sign, which gives the mirror
    // image of the path to the right.
    return rt::polar(distance * move_dir, angle);
}

void pa_tho_cosmicbeam_projectile::on_timer(int fired) {
    if (fired != life_timer) return spell::on_timer(fired);
    // Armed for one frame at a time until the thickness is used up.
    fly_off() ? timers.arm(life_timer, 1) : destroy();
}

void pa_tho_cosmicbeam_projectile::on_step() {
    // At speed 10 it grows by 0.1 a step, from 2 to 5 in about 30 steps.
    length_ = std::min(length_ + growth_per_speed * run_speed_, longest);
    if (timers[life_timer] > 1) {
        sweep_ = rt::mod(sweep_ + sweep_speed_, rt::full_turn);
        aim();
        if (!refiring_) {
            const pc_all_nilo* dreamer = caster();
            if (!dreamer) return;
            stay_in_hand(*dreamer);
            refiring_ = dreamer->anim_dir != move_dir && timers[life_timer] > too_late_to_refire;
        } else if (!fly_off()) {
            fire();
        }
    }
    scroll_ += along(-scroll_speed);
}

void pa_tho_cosmicbeam_projectile::draw_length(rt::canvas& target, rt::sprite_id cap,
                                               rt::sprite_id middle) const {
    const auto piece = [&](rt::sprite_id picture, double distance, double stretch) {
        target.sprite(picture, image_index, position() + along(distance),
                      {.scale = {stretch * move_dir, scale.y}, .angle = angle});
    };
    // Lengths count in caps of 100. At 5 the middle starts at 100 and is stretched (5 - 2) * 100 /
    // 20 = 15 times to cover 300, and the far cap is drawn backwards from 500. At 2 the middle has
    // no width.
    const double length = std::abs(scale.x);
    piece(cap, 0, 1);
    piece(middle, cap_length, (length - shortest) * cap_length / middle_length);
    piece(cap, length * cap_length, -1);
}

void pa_tho_cosmicbeam_projectile::on_draw(rt::canvas& target) {
    {
        // The shading lasts as long as this object, so the braces end it before the shadow is
        // drawn.
        const auto space =
            target.shade(rt::texture_shader{spr::pa_tho_scrolling_texture, scroll_ - position()});
        draw_length(target, spr::pa_tho_cosmicbeam_start, spr::pa_tho_cosmicbeam_end);
    }
    draw_length(target, spr::pa_tho_cosmicshadow_start, spr::pa_tho_cosmicshadow_end);
}

void cast_cosmic_beam(pc_all_nilo& player) {
    using beam = pa_tho_cosmicbeam_projectile;
    rt::world& world = player.world();
    if (world.count<beam>() > 0) {
        for (beam& running : world.all<beam>()) running.prolong();
        return;
    }
    const int extra = player.equipment().bonus_thoughtproj;
    // The beams spread evenly about the middle: one extra gives -5 and 5 degrees, two give -10, 0
    // and 10.
    for (int index = 0; index <= extra; ++index)
        world.create<beam>(player.position(), spell_depth, fan_step * (index - extra / 2.0));
}

} // namespace nilo
