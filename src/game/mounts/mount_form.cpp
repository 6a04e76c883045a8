#include "game/mounts/mount_form.h"

#include "game/attacks/projectile.h"
#include "game/bodies/platform_parent.h"
#include "game/mounts/parked_mount.h"
#include "game/mounts/rider_state.h"
#include "game/mounts/steeds.h"
#include "game/npcs/prompt.h"
#include "game/player/figure.h"
#include "game/run/run_shell.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "runtime/world/world.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int dismount_priority = 99;
constexpr double prompt_fade_in = 0.02;
constexpr int volley_depth = 300;

} // namespace

mount_form::mount_form(const steed_row& row) : pc_all_nilo(row.form), row_(row) {}

void mount_form::on_room_start() {
    pc_all_nilo::on_room_start();
    if (timers.idle(thought_timer)) timers.arm(thought_timer, 1);
    // Waking up takes the steed away for good: nothing is parked, and its spot was forgotten as it was
    // mounted.
    if (world().room().id() == rm::bed_a_00_00) {
        take_over(*this, pc_all_player_instance::class_kind, position() + rt::vec2{0, row_.sits_higher});
        destroy();
    }
}

void mount_form::on_begin_step() {
    pc_all_nilo::on_begin_step();
    keep_volley_going();
}

void mount_form::on_timer(int fired) {
    if (fired == dismount_timer) return dismount();
    pc_all_nilo::on_timer(fired);
}

void mount_form::after_steering() {
    if (!may_dismount()) {
        timers.stop(dismount_timer);
        key_alpha = 0;
        return;
    }
    if (key_alpha < 1) key_alpha += prompt_fade_in;
    if (timers.idle(dismount_timer)) timers.arm(dismount_timer, dismount_frames);
}

// Up is the dismount only where it isn't a talk, and only on a floor that stays put: someone who got off on
// a moving block would be left behind by it. A low ceiling is no bar: the rider starts above the floor, and
// one that his head is in pushes him down onto it.
bool mount_form::may_dismount() const {
    if (!common().held(button::up) || jumping) return false;
    // One that registered and then ended with its room never withdrew.
    if (world().find(run_shell_of(world()).interaction.interaction_id)) return false;
    const double feet = y + body.bottom_bb;
    return std::ranges::none_of(std::array{x + body.left_bb, x + body.right_bb}, [&](double side) {
        return world().at_point<ao_platform_parent>({side, feet}) != nullptr;
    });
}

void mount_form::dismount() {
    // A defeat takes the dreamer away on his steed: got off now, it would be left in the air, or under the
    // floor that he falls through.
    if (stats().player_currenthp <= 0) {
        key_alpha = 0;
        return;
    }
    play_sound(snd::se_all_wakeup, dismount_priority);
    take_over(*this, pc_all_player_instance::class_kind, position());
    world().create(row_.parked_kind, position() + rt::vec2{0, row_.parked_drop}, parked_mount::parked_depth);
    timers.stop(dismount_timer);
    destroy();
}

void mount_form::on_attack_held() {
    if (summon_count == 0) summon_count = row_.volley.short_start;
}

void mount_form::on_charged_attack() {
    summon_count = row_.volley.long_start;
}

// It runs on through talks and journeys, as the button that started it no longer matters.
void mount_form::keep_volley_going() {
    if (summon_count <= 0) return;
    const steed_volley& volley = row_.volley;
    const auto shots = std::span(volley.shots).first(volley.shot_count);
    if (const auto due = std::ranges::find(shots, summon_count, &volley_shot::count); due != shots.end()) {
        if (projectile* made = nilo::launch(world(), *volley.shot, position(), volley_depth);
            made && due->tilt)
            made->aim(*due->tilt);
    }
    --summon_count;
}

void mount_form::on_draw(rt::canvas& target) {
    pc_all_nilo::on_draw(target);
    if (timers.idle(dismount_timer)) return;
    const rt::vec2 prompt{x, y + body.top_bb - row_.dismount_prompt_rise + prompt_bar_rise};
    draw_prompt_bar(target, prompt, timers[dismount_timer]);
    draw_prompt_key(target, game(), prompt, action::interacttalk, key_alpha);
}

} // namespace nilo
