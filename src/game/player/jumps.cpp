/*
 * Chooses one move for a press of jump, from ground, wall and air state, and carries it out. The
 * jumps go through take_off(), which ends dash, hover and channel, and differ in speed, push and
 * what they spend. Letting go of jump cuts a rise short, and holding down keeps a drop through a
 * platform going until the fall is fast enough.
 */
#include "game/player/jumps.h"

#include "game/player/player.h"
#include "ids/sounds.h"

namespace nilo {
namespace {

using enum pc_all_nilo::slot;

constexpr double take_off_speed = -10;
constexpr double drop_kick_speed = 10;
constexpr double drop_through_end_speed = 6;
constexpr double slowest_stall = 1;

constexpr int wall_push_frames = 12;
constexpr double wall_push_share = 0.6; // Of the boosted run.
constexpr double dash_wall_push_share = 0.8;

constexpr rt::vec2 kick_offset{0, 52};
constexpr int kick_depth = 299;

bool has_boots(const pc_all_nilo& player) {
    return player.stats().upgrade[apparel_slot::feet];
}

void kick(pc_all_nilo& player, std::string_view kind) {
    player.world().create(kind, player.position() + kick_offset, kick_depth);
}

void drop_through(pc_all_nilo& player) {
    player.body.act_fallbelow = true;
    // Marks the press as used, so act_on_jump() does not jump from it in the same frame.
    player.act_selectjump = true;
    player.pose.anim = move_word::flight;
    player.jumping = true;
    player.jump_speed = 0;
    player.end_hover();
}

void drop_kick(pc_all_nilo& player) {
    player.keep_running();
    player.timers.stop(cast_timer);
    player.jump_speed = drop_kick_speed;
    player.cut_dash();
    player.jump_kick = true;
    player.act_selectjump = true;
    player.end_hover();
    player.run_speed = player.run_dash;
    player.push(player.anim_dir, player.run_speed);
    player.leave_walls();
    player.play_sound(snd::se_all_jumpkick);
    kick(player, player.form.drop_kick);
}

/// What all jumps share. One out of a dash keeps the dash's speed.
void take_off(pc_all_nilo& player, double speed) {
    // Overrides the 7 that ground_jump() has just set, so a jump out of a dash runs at 11.
    if (player.cut_dash()) player.run_speed = player.run_dash;
    player.jump_speed = speed;
    player.jumping = true;
    player.end_hover();
    player.timers.stop(cast_timer);
}

void end_push(pc_all_nilo& player) {
    player.timers.stop(push_timer);
    player.clear_pushes();
}

void leap(pc_all_nilo& player) {
    take_off(player, take_off_speed);
    player.particles.burst(player.form.jump_dust);
    player.play_sound(snd::se_all_jumping);
}

void ground_jump(pc_all_nilo& player) {
    player.run_speed = player.run_boost;
    end_push(player);
    leap(player);
    player.airtime_reset();
}

void wall_jump(pc_all_nilo& player) {
    player.timers.stop(wall_grace_timer);
    player.keep_running();
    player.restart_body();
    leap(player);
    player.airtime_reset();

    const int away = player.move_dir;
    // Speed saved by a dash on the wall pushes off at 5.6, otherwise at 4.2.
    const double share = player.run_speed == player.run_dash ? dash_wall_push_share : wall_push_share;
    player.push(away, share * player.run_boost);
    player.timers.arm(push_timer, wall_push_frames);
    // The wall now lies behind; a flag left set would still report the player as on it.
    player.wall_detected(-away) = false;
    player.face(away);
}

void air_jump(pc_all_nilo& player) {
    if (has_boots(player)) kick(player, player.form.jump_kick);
    end_push(player);
    leap(player);
}

/// A jump with nothing to push off only starts the fall anew.
void air_stall(pc_all_nilo& player) {
    if (has_boots(player))
        kick(player, player.form.jump_kick);
    else
        player.play_sound(snd::se_all_whiffingjump);
    end_push(player);
    take_off(player, 0);
    player.particles.burst(player.form.stall_dust);
}

bool spend_air_jump(pc_all_nilo& player) {
    // A jump out of a hover costs nothing; without the neck upgrade there is no free use, so a
    // whole maneuver goes.
    if (player.hovering) return true;
    return player.stats().upgrade[apparel_slot::neck] ? player.spend_aerial(player.aerial_jump)
                                                      : player.spend_maneuver();
}

// Order matters, as spend_air_jump() takes its price while being tested and must come after ground
// and wall. With nothing to spend, a player still rising or falling slower than 1 gets no jump.
void jump(pc_all_nilo& player) {
    // A dash that began on the ground can be jumped out of even beyond a ledge.
    if (player.body.on_ground() || (player.dashing && !player.forced_zero))
        ground_jump(player);
    else if (player.timers.running(wall_grace_timer))
        wall_jump(player);
    else if (spend_air_jump(player))
        air_jump(player);
    else if (player.jump_speed >= slowest_stall)
        air_stall(player);
}

} // namespace

void act_on_down(pc_all_nilo& player) {
    tile_body& body = player.body;
    player.act_crouchdown = player.common().held(button::down);
    if (!player.act_crouchdown) {
        body.act_fallbelow = false;
    } else if (!player.common().pressed(button::a)) {
        // While down stays held, the platform is ignored until the fall reaches 6.
        if (player.jump_speed >= drop_through_end_speed) body.act_fallbelow = false;
    } else if (!player.in_free_air()) {
        if (!body.check_passthrough(body.bottom_bb + 1)) drop_through(player);
    } else if (has_boots(player) && !player.jump_kick && player.spend_aerial(player.aerial_kick)) {
        // The kick is spent last in the test above, so missing boots or a running kick cost
        // nothing.
        drop_kick(player);
    }
}

void act_on_jump(pc_all_nilo& player) {
    const bool held = player.common().held(button::a);
    if (held && !player.act_selectjump && !player.body.act_fallbelow) jump(player);
    player.act_selectjump = held;

    const bool rising = player.jump_speed < 0;
    player.flight = rising && (held || player.forced_jump);
    if (held) return;
    // A forced rise goes on to its top; another is cut, so -7 becomes 0. At the full -10 the cut
    // waits until the rise has slowed.
    if (player.forced_jump)
        player.forced_jump = rising;
    else if (rising && player.jump_speed > take_off_speed)
        player.jump_speed = 0;
}

} // namespace nilo
