/*
 * Drives the howling head by timers that re-arm themselves: it shrinks to a shadow, flies to a
 * grid point, grows back, and only then attacks. In the fight, each unpaused step plays the
 * current attack, while wounds add up in damage_threshold until a flight is due. The motion timer
 * doubles as a flag: it stops once the head has settled, and only then can the next flight be
 * scheduled. At death the head shrinks and sinks instead.
 */
#include "game/enemies/psy/boss/head.h"

#include "game/enemies/psy/psy_enemies.h"
#include "game/presentation/music_box.h"
#include "ids/art_effects.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo::psy {
namespace {

constexpr enemy_row head_row = boss_head_row(with_hits(
    hit_variant::reference,
    zone_row(
        zone,
        {.sprite = head_shadow, .cr_value = 100, .hp_base = 2000, .splatter_spr = {}, .death_snd = {}})));
constexpr boss_prize prize{.zone = story_zone::psy, .fountain_lift = 100};

constexpr int bob_frames = 6;
constexpr int frames_to_attack = 25;
// From 7 down to 2 takes about 100 frames, and growing back as many.
constexpr double size_step = 0.05;
constexpr double flight_speed = 5;
constexpr double share_per_flight = 0.1; ///< Of its hit points lost, that sends it on.
constexpr int relocating_attacks = 3;    ///< Only these can be picked with a flight due: they need no rest.
constexpr int all_attacks = 5;

constexpr int smoke_depth = boss_head::standing_depth + 5; ///< Just behind it.
constexpr int smoke_puffs = 10;
constexpr rt::vec2 smoke_source{2, 10};
constexpr double thin_smoke_below = 4; ///< Of its size: bigger, it smokes only while it grows.

const rt::particle_type smoke_puff{.sprite = spr::particle_cloud,
                                   .size = {.low = 1, .high = 1.5, .wiggle = 0.05},
                                   .colours = {rt::black, rt::rgb(0x404040), rt::rgb(0x808080)},
                                   .alphas = {1, 0.5, 0},
                                   .speed = {.low = 1, .high = 9, .change = -0.5},
                                   .direction = {.high = 359, .wiggle = 20},
                                   .shortest_life = 120,
                                   .longest_life = 160};

/// Each axis stops at the target and never passes it.
double toward(double from, double step, double to) {
    // Landing exactly on the target, as from 482 by a step of 5 to 484, is what lets move()
    // compare positions with ==.
    return step >= 0 ? std::min(from + step, to) : std::max(from + step, to);
}

} // namespace

// Keeps a reference to the grid, which has to outlive the head.
ao_psy_boss_head::ao_psy_boss_head(const anchor_grid& grid)
    : boss_head(head_row, prize), grid_(grid), attacks_(all_attacks) {}

void ao_psy_boss_head::set_up() {
    boss_head::set_up();
    // smoke() follows this pointer unchecked, so it is set before the motion timer can run out.
    smoke_ = &add_particle_system(smoke_depth);
    resize(hidden_size);
    // moving starts out true and the size is already the hidden one, so the first move flies
    // straight here.
    target = snap_to(grid_, player_position());
    target_angle = rt::direction(position(), target);
    timers.arm(bob_timer, bob_frames);
    timers.arm(sway_timer, 1);
    timers.arm(motion_timer, 1);
}

void ao_psy_boss_head::resize(double to) {
    scale = {to, to};
    // At size 2 the shadow is invisible, at 3 half opaque, and from 4 on solid.
    alpha = std::min(0.5 * to - 1, 1.0);
}

void ao_psy_boss_head::on_begin_step() {
    if (paused()) return wait_out_pause();
    switch (boss_setup) {
    case boss_phase::intro: break;
    case boss_phase::fight:
        schedule_relocation();
        play_step();
        ++boss_step;
        break;
    case boss_phase::dying: sink(); break;
    }
}

// A timer that stands at 1 is not held: the frame-by-frame flight and the wait for a pick go on.
void ao_psy_boss_head::wait_out_pause() {
    world().sound().pause(boss_sfx);
    // The added frame makes up for the one that passes during the pause. Unary plus turns both
    // enumerators into int, so that the list has one type.
    for (const int held : {+motion_timer, +attack_timer})
        if (timers[held] > 1) ++timers[held];
}

void ao_psy_boss_head::schedule_relocation() {
    if (damage_threshold < share_per_flight * hp_max || timers.running(motion_timer)) return;
    // The attack under way runs out first, and the pick after it.
    timers.arm(motion_timer, std::max(timers[attack_timer], 0) + 1);
    // With 40 frames left of the attack, the pick comes at 40 and take-off at 41. Set now, the
    // flag already limits that pick to the relocating attacks.
    moving = true;
}

void ao_psy_boss_head::on_wounded(double damage) {
    boss_head::on_wounded(damage);
    // Damage past the cap is not carried over: with 2000 hit points, a blow of 500 counts as 200
    // and brings on one flight.
    damage_threshold = std::min(damage_threshold + damage, share_per_flight * hp_max);
}

void ao_psy_boss_head::on_own_timer(int slot) {
    switch (slot) {
    case bob_timer:
        puppet_.bob();
        timers.arm(bob_timer, bob_frames);
        break;
    case motion_timer: move(); break;
    case attack_timer: pick(); break;
    case sway_timer:
        sway();
        timers.arm(sway_timer, 1);
        break;
    case jaw_timer:
        if (paused() || puppet_.snap()) timers.arm(jaw_timer, 1);
        break;
    default: break;
    }
}

void ao_psy_boss_head::sway() {
    if (paused()) return;
    if (boss_guard && boss_step < bite_until)
        puppet_.sway(sway_mode::guard);
    else if (boss_attack == growl && boss_step < bite_over)
        puppet_.sway(sway_mode::bite);
    else
        puppet_.sway(sway_mode::rest);
}

/// Shrinks away, flies to its target, and grows back; then it fights, once the fight has begun.
void ao_psy_boss_head::move() {
    const double size = scale.y;
    // Tested before moving, which is already true when a flight comes due: the head still stands
    // at its old target, so that branch would end the flight at once.
    if (attackable) {
        start_relocation();
    } else if (moving) {
        if (size < thin_smoke_below) smoke();
        if (size > hidden_size)
            resize(std::max(size - size_step, hidden_size));
        else if (position() != target)
            fly();
        if (position() == target) moving = false;
    } else if (size < full_size) {
        smoke();
        resize(std::min(size + size_step, full_size));
    } else if (boss_setup != boss_phase::intro) {
        // At full size it fights, unless it is dying; before the fight it waits.
        if (boss_setup == boss_phase::fight) {
            attackable = true;
            timers.arm(attack_timer, frames_to_attack);
        }
        // Leaving the motion timer stopped is what lets schedule_relocation() arm the next flight.
        return;
    }
    timers.arm(motion_timer, 1);
}

void ao_psy_boss_head::smoke() const {
    smoke_->emit(position() + smoke_source, smoke_puff, smoke_puffs);
}

void ao_psy_boss_head::start_relocation() {
    attackable = false;
    damage_threshold = 0;
    target = next_anchor(grid_, target, random());
    target_angle = rt::direction(position(), target);
}

void ao_psy_boss_head::fly() {
    const rt::vec2 step = rt::polar(flight_speed, target_angle);
    x = toward(x, step.x, target.x);
    y = toward(y, step.y, target.y);
}

void ao_psy_boss_head::pick() {
    if (!attackable) {
        // A pick that falls within a flight waits frame by frame, until move() replaces the wait
        // with its own delay.
        timers.arm(attack_timer, 1);
        return;
    }
    perform(attacks_.afresh(random(), moving ? relocating_attacks : all_attacks));
}

void ao_psy_boss_head::on_death() {
    boss_head::on_death();
    // A pick still pending could otherwise begin another attack while the head sinks.
    timers.stop(attack_timer);
}

/// Shrinks to nothing where it fell, then sinks.
void ao_psy_boss_head::sink() {
    // play_step() does not run in this phase, so arms caught in a swipe are carried back to rest
    // here.
    puppet_.finish_swings();
    constexpr double sinking_speed = 1;
    if (boss_death) {
        smoke();
        y += sinking_speed;
        return;
    }
    if (scale.y < thin_smoke_below) smoke();
    if (scale.y <= hidden_size)
        boss_death = true;
    else
        resize(std::max(scale.y - size_step, hidden_size));
}

void ao_psy_boss_head::on_clean_up() {
    // wait_out_pause() may have left these sounds paused.
    world().sound().resume(boss_sfx);
    boss_head::on_clean_up();
}

void ao_psy_boss_head::draw_body(rt::canvas& target) {
    const bool panting = boss_attack == pant && boss_step < pant_over;
    draw_puppet(target, puppet_, position(),
                {.scale = scale.y,
                 .alpha = alpha,
                 .panting = panting,
                 .beat = music_box_frame(world()),
                 .frame = image_index});
}

} // namespace nilo::psy
