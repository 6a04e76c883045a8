/*
 * Runs the orb's light show around the parent's stages: four fading sparkles, and a beam that
 * opens while the orb waits and closes once it flies. It arms the step timer itself, so that it is
 * animated even while it lies still. After collection it outlives its card until the beam has
 * closed.
 */
#include "game/progression/pickups/rainbow_orb.h"

#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr int invincible_frames = 1590;
constexpr double card_height = 30;
constexpr double beam_growth = 0.5;
constexpr double fresh_sparkle = 0.96;
constexpr double sparkle_fade = 0.08;
constexpr double sparkle_reach = 32;

} // namespace

void rainbow_orb::sparkle::aim(rt::random_source& random) {
    angle = rt::quarter_turn * quarter + random.integer(0, rt::quarter_turn - 1);
}

void rainbow_orb::on_create() {
    ao_pickup_parent::on_create();
    card.height = card_height;
    for (sparkle& each : sparkles_) each.aim(random());
    timers.arm(step_timer, 1);
    if (out_of_reach()) start_homing();
}

void rainbow_orb::step_sparkles() {
    for (sparkle& each : sparkles_) {
        // From 0.96 a sparkle lasts about twelve steps of 0.08, and then starts afresh in a new
        // direction.
        if (each.alpha > 0) {
            each.alpha -= sparkle_fade;
        } else {
            each.alpha = fresh_sparkle;
            each.aim(random());
        }
    }
}

void rainbow_orb::step_waiting() {
    step_sparkles();
    beam_.widen(beam_growth);
    timers.arm(step_timer, 1);
}

void rainbow_orb::step_flight(pc_all_nilo& player) {
    step_sparkles();
    beam_.narrow();
    ao_pickup_parent::step_flight(player);
}

void rainbow_orb::step_card(const pc_all_nilo& player) {
    beam_.narrow();
    ao_pickup_parent::step_card(player);
}

void rainbow_orb::step_fade() {
    step_sparkles();
    beam_.narrow(light_beam::fading);
    // The fade now steps the sparkles itself; a step timer left running would step them twice and
    // widen the beam again.
    timers.stop(step_timer);
    ao_pickup_parent::step_fade();
}

void rainbow_orb::after_card() {
    // Each firing passes through step and comes back here; a full beam of 75 needs 150 frames at
    // 0.5.
    if (!beam_.shown()) return destroy();
    beam_.narrow();
    timers.arm(step_timer, 1);
}

void rainbow_orb::take_effect(pc_all_nilo& player) {
    player.invincible = true;
    // Added to the count, not put in its place: a count of 200 becomes 1790.
    player.timers[pc_all_nilo::invulnerable_timer] += invincible_frames;
    music_box(world()).invincible = true;
    play_sound(snd::se_all_rankup);
}

void rainbow_orb::on_draw(rt::canvas& target) {
    {
        // The shade lasts only for this block, so the orb and its sparkles are drawn without it.
        const auto rainbow = target.shade(rt::rainbow_shader{music_box_frame(world()), {1, 0}});
        beam_.draw(target, common(), x);
    }
    if (collected) return;
    for (const sparkle& each : sparkles_) {
        const rt::vec2 drift = rt::polar(sparkle_reach * (fresh_sparkle - each.alpha), -each.angle);
        target.sprite(sprite, image_index, position() + drift, {.alpha = each.alpha * alpha});
    }
    ao_pickup_parent::on_draw(target);
}

void rainbow_orb::draw_card(rt::canvas& target) const {
    draw_card_title(target, position(), "Invincibility!", card.opacity());
}

} // namespace nilo
