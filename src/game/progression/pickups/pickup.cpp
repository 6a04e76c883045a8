/*
 * Carries a pickup through its whole life: lying in wait, flying to the dreamer, taking effect and
 * showing its card. One step timer drives the flight and the card, and the homing and collected
 * flags choose which step runs; a second slot counts dropped ones down to their fade. Placed and
 * tracked ones wait without limit and are recorded as gone once collected. Subclasses change
 * single stages and leave the order to step and collect.
 */
#include "game/progression/pickups/pickup.h"

#include "game/player/player.h"
#include "game/progression/pickups/drops.h"
#include "ids/art_pickups.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr double top_speed = 16;
constexpr int patience = 620;
constexpr double fade_per_frame = 0.01;

} // namespace

void ao_pickup_parent::on_create() {
    sprite = row_.sprite;
    y_origin = y;
    // The scale widens only the touch area; the picture is drawn without it.
    mask = spr::ao_all_star_hitbox;
    scale.x = scale.y = stats().player_pickupradius + equipment().bonus_pickupradius;

    collide_with<pc_all_nilo>([this](pc_all_nilo&) {
        // Without the homing test, a touch during the flight would set the speed back to 3.
        if (!homing && can_take_effect()) take_off();
    });
    if (row_.origin == pickup_origin::placed) spawn_key_ = spawn_key_at(*this);
    if (dropped()) wait(patience);
}

void ao_pickup_parent::on_placed(const rt::properties& given) {
    spawn_key_ = spawn_key_at(*this, given);
}

void ao_pickup_parent::on_room_start() {
    persistent = false;
    // A collected one would find its own key taken, and a pause or a gate would cut its healing short.
    if (row_.origin != pickup_origin::placed || collected) return;
    if (!claim_spawn_key(common().*row_.book, spawn_key_, *this)) destroy();
}

void ao_pickup_parent::on_timer(int fired) {
    // Tested first, because a row that leaves wait_timer at 0 shares the step timer's number.
    if (fired == step_timer)
        step();
    else if (fired == row_.wait_timer)
        step_fade();
}

void ao_pickup_parent::on_outside_room() {
    if (!homing && row_.origin != pickup_origin::placed) take_off();
}

void ao_pickup_parent::on_draw(rt::canvas& target) {
    if (!collected) target.sprite(sprite, image_index, position(), {.angle = angle, .alpha = alpha});
}

void ao_pickup_parent::on_draw_end(rt::canvas& target) {
    if (collected && card.shown()) draw_card(target);
}

bool ao_pickup_parent::out_of_reach() const {
    return dropped() && is_out_of_reach(world(), position());
}

void ao_pickup_parent::take_off() {
    homing = true;
    run_speed = take_off_speed;
    // Restores a picture that had already begun to fade.
    alpha = 1;
    if (dropped()) stop_waiting();
    timers.arm(step_timer, 1);
}

void ao_pickup_parent::step() {
    if (!homing) return step_waiting();
    // The step timer is not armed on this path, so an after_card that needs more frames must arm
    // it itself.
    if (collected && !card.shown()) return after_card();

    // Armed before the player is looked up, so the flight resumes if there is none for a while.
    timers.arm(step_timer, 1);
    pc_all_nilo* player = player_of(world());
    if (!player) return;
    if (collected)
        step_card(*player);
    else
        step_flight(*player);
}

void ao_pickup_parent::step_flight(pc_all_nilo& player) {
    // The speed grows from 3 to 16 in 13 moves. Arriving as soon as one move would cover the
    // distance keeps the pickup from overshooting.
    if (rt::distance(position(), player.position()) > run_speed) {
        angle = rt::direction(position(), player.position());
        move_to(position() + rt::polar(run_speed, angle));
        if (run_speed < top_speed) run_speed += 1;
    } else if (can_take_effect()) {
        collect(player);
    } else {
        turn_back();
    }
}

void ao_pickup_parent::turn_back() {
    homing = false;
    // Cancels the firing that step has just armed; a dropped pickup then gets its full 620 frames
    // again.
    timers.stop(step_timer);
    if (dropped()) wait(patience);
}

void ao_pickup_parent::collect(pc_all_nilo& player) {
    collected = true;
    spawn_map& map = common().*row_.book;
    if (row_.origin == pickup_origin::placed) map.set_value(spawn_key_, spawn_map::gone);
    if (row_.origin == pickup_origin::tracked) map.set_mark(id(), spawn_map::gone);

    move_to(player.position());
    take_effect(player);
    // With details on, the card keeps the pickup alive; otherwise only a lingering one survives
    // this call.
    if (data().gameplay.game_showpickupdetails) return;
    card.dismiss();
    if (!lingers()) destroy();
}

void ao_pickup_parent::step_card(const pc_all_nilo& player) {
    card.advance(*this);
    move_to(card.above(player.position()));
}

void ao_pickup_parent::step_fade() {
    fade_by(fade_per_frame);
}

void ao_pickup_parent::fade_by(double amount) {
    alpha -= amount;
    if (alpha > 0)
        wait(1);
    else
        destroy();
}

} // namespace nilo
