/*
 * Animates and draws two decorations, a clock and a waving cat. The clock takes its starting pose
 * from the shared gameplay frame counter once, on creation, then moves its tail and eyes on by
 * itself at each step. Its hands keep no state: they are worked out from the host's local time at
 * each draw. The cat keeps only a looping paw frame.
 */
#include "game/enemies/psy/cat_ornaments.h"

#include "game/enemies/psy/psy_enemies.h"
#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/registry.h"

#include <cmath>

namespace nilo::psy {
namespace {

constexpr double frame_step = 1.0 / 12;

/// The clock's tail swings as far as this each way, by a fixed step, so that every clock in the dream keeps
/// time with every other one by the play-frame counter alone.
constexpr double tail_reach = 19.2;
constexpr double tail_step = 0.8;
// Twelve steps of 0.8 make up one eye frame's 9.6, and four eye frames cover the 38.4 from end to
// end, so these values and the 96-frame cycle must change together.
constexpr double tail_per_eye_frame = 9.6;
constexpr int swing_frames = 96;
/// The eyes show frames 0 to 3 while the tail falls, 4 to 7 while it rises.
constexpr double rising_eyes = 4;

constexpr rt::vec2 left_eye{-13, -44};
constexpr rt::vec2 right_eye{13, -44};
constexpr rt::vec2 tail_root{0, 21};
constexpr rt::vec2 hands_pivot{0, 22};

constexpr double paw_frames = 4;
constexpr rt::vec2 paw{-26, 16};

} // namespace

clock_hands clock_hands_at(rt::time_of_day now) {
    constexpr double hour_turn = 30;
    constexpr double minute_turn = 6;
    constexpr double hour_per_minute = 0.5;
    // At 3:30 the hour hand gets -(90 + 15) = -105 and the minute hand -180.
    return {.hour = -(hour_turn * now.hour + hour_per_minute * now.minute),
            .minute = -minute_turn * now.minute};
}

ao_psy_catclock::ao_psy_catclock() {
    sprite = spr::ao_psy_catclock;
}

void ao_psy_catclock::on_create() {
    depth = 1550;
    eyes_ = (common().gameplay_frame % swing_frames) / 12.0;
    // Frame 60 gives eyes 5, so the tail is rising and stands at -19.2 + 9.6 = -9.6.
    if (eyes_ >= rising_eyes) {
        tail_angle_ = -tail_reach + (eyes_ - rising_eyes) * tail_per_eye_frame;
        tail_dir_ = 1;
    } else {
        tail_angle_ = tail_reach - eyes_ * tail_per_eye_frame;
        tail_dir_ = -1;
    }
}

// It goes on ticking through dialogs and transitions.
void ao_psy_catclock::on_step() {
    if (tail_dir_ > 0) {
        if (tail_angle_ < tail_reach) {
            tail_angle_ += tail_step;
        } else {
            tail_dir_ = -1;
            tail_angle_ -= tail_step;
            // Setting the eyes afresh at each turn keeps rounding in the twelfths from parting
            // them from the tail.
            eyes_ = 0;
        }
    } else if (tail_angle_ > -tail_reach) {
        tail_angle_ -= tail_step;
    } else {
        tail_dir_ = 1;
        tail_angle_ += tail_step;
        eyes_ = rising_eyes;
    }
    eyes_ += frame_step;
}

clock_hands ao_psy_catclock::hands() const {
    return clock_hands_at(world().host().local_time());
}

void ao_psy_catclock::on_draw(rt::canvas& target) {
    const clock_hands shown = hands();
    // Eyes and tail go beneath the body and the hands on top of it, so the order of these draws
    // matters.
    for (const rt::vec2 eye : {left_eye, right_eye})
        target.sprite(spr::ao_psy_catclock_eye, std::floor(eyes_), position() + eye, {.alpha = alpha});
    target.sprite(spr::ao_psy_catclock_tail, 0, position() + tail_root,
                  {.angle = tail_angle_, .alpha = alpha});
    draw_self(target);
    target.sprite(spr::ao_psy_catclock_hours, 0, position() + hands_pivot,
                  {.angle = shown.hour, .alpha = alpha});
    target.sprite(spr::ao_psy_catclock_minutes, 0, position() + hands_pivot,
                  {.angle = shown.minute, .alpha = alpha});
}

ao_psy_luckycat::ao_psy_luckycat() {
    sprite = spr::ao_psy_luckycat;
}

void ao_psy_luckycat::on_create() {
    depth = 1590;
}

void ao_psy_luckycat::on_step() {
    wave_ = wave_ < paw_frames ? wave_ + frame_step : 0;
}

void ao_psy_luckycat::on_draw(rt::canvas& target) {
    draw_self(target);
    // With a scale.x of -1 the paw lands at x + 26 instead of x - 26.
    target.sprite(spr::ao_psy_luckycat_wave, std::floor(wave_), {x + paw.x * scale.x, y + paw.y},
                  {.scale = {scale.x, 1}, .alpha = alpha});
}

void register_cat_ornaments(rt::registry& kinds) {
    kinds.add<ao_psy_catclock, ao_psy_luckycat>();
}

} // namespace nilo::psy
