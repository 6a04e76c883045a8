#include "game/player/hurt.h"

#include "game/player/player.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {
namespace {

using enum pc_all_nilo::slot;

constexpr double knock_back_hop = 5;
constexpr double knock_back_share = 0.5; // Of the boosted run.
constexpr double bounce_speed = 10;
constexpr double defeat_hop = 8;
constexpr int star_power_afterglow = 60;

double unbounded_severity(int difficulty) {
    return 0.05 * (4 + difficulty);
}

/// A hit breaks off whatever the dreamer was doing.
void throw_up(pc_all_nilo& player, double speed) {
    player.launch(speed);
    player.end_hover();
    player.leave_walls();
    player.cut_dash();
}

void knock_back(pc_all_nilo& player) {
    player.timers.stop(push_timer);
    player.keep_running();
    throw_up(player, knock_back_hop);
    player.push(-player.anim_dir, knock_back_share * player.run_speed);
    player.play_sound(snd::se_all_jumping);
}

void defeat(pc_all_nilo& player) {
    common_record& common = player.common();
    ++common.death_taken;
    player.stats().player_currenthp = 0;
    player.run_speed = player.run_base;
    player.clear_pushes();
    player.run_current = 0;
    player.jump_speed = -defeat_hop;
    // TODO(player): silence the music, request the teleport
    player.world().sound().stop_all();
    player.play_sound(snd::se_all_playerdefeat);
    common.transition_active = true;
}

void lose_health(pc_all_nilo& player, double damage) {
    double& health = player.stats().player_currenthp;
    if (health > 0) {
        player.play_sound(snd::se_all_playerhurt);
        health -= damage;
        // TODO(player): damage number
    }
    if (health <= 0) defeat(player);
}

} // namespace

double hit_severity(int difficulty) {
    return std::min(unbounded_severity(difficulty), 1.0);
}

double contact_damage(double touch_damage, int difficulty, double toughness, double max_hp) {
    const double least = 100 * unbounded_severity(difficulty);
    return std::min(
        {touch_damage, std::max(touch_damage - toughness, least), hit_severity(difficulty) * max_hp});
}

void hurt_player(pc_all_nilo& player, double damage, hurt_reaction reaction) {
    if (reaction == hurt_reaction::bounce) {
        throw_up(player, bounce_speed);
        player.clear_pushes();
    }
    if (player.invulnerable()) return;

    ++player.common().damage_taken;
    player.timers.arm(invulnerable_timer, player.equipment().bonus_invulntime);
    player.timers.stop(cast_timer);
    if (reaction == hurt_reaction::knock_back) knock_back(player);
    lose_health(player, damage);
}

void land_pending_hit(pc_all_nilo&) {
    // TODO(player): enemy contact
}

void end_invulnerability(pc_all_nilo& player) {
    // TODO(player): music box
    (void)star_power_afterglow;
    player.invincible = false;
}

} // namespace nilo
