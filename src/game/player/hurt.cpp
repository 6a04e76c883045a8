/*
 * Turns contact with enemies and other hits into lost health, and lost health into defeat.
 * touch_enemy() notes the first hit and arms hit_timer; land_pending_hit() later looks the enemy
 * up again and passes the noted damage to hurt_player(). That arms the invulnerability before it
 * knocks the player back and takes health, so further hits are turned away. A defeat silences the
 * world, asks for a teleport and sets transition_active, which stops touches from doing harm.
 */
#include "game/player/hurt.h"

#include "game/families/opponent.h"
#include "game/player/player.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/music_box.h"
#include "game/run/run_shell.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

using enum pc_all_nilo::slot;

constexpr double knock_back_hop = 5;
constexpr double knock_back_share = 0.5; // Of the boosted run.
constexpr double bounce_speed = 10;
constexpr double defeat_hop = 8;
constexpr int star_power_afterglow = 60;

// Difficulty 0 gives 0.2 and 16 gives 1; above that it passes 1, which hit_severity() cuts off.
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
    // A wall jump's timer may still be counting and must not run on into this push.
    player.timers.stop(push_timer);
    player.keep_running();
    throw_up(player, knock_back_hop);
    player.push(-player.anim_dir, knock_back_share * player.run_speed);
    player.play_sound(snd::se_all_jumping);
}

void show_over(pc_all_nilo& player, std::string text, rt::colour shade) {
    if (player.data().gameplay.game_showenemydamage)
        show_floating<ui_gui_floatingtext>(player.world(), player.position(), std::move(text), shade);
}

teleport_target way_out(common_record& common, const dwad_state& dwad) {
    if (!common.dwad_active) return teleport_target::game_over;
    if (dwad.endless_mode) start_round_afresh(common);
    return teleport_target::dream_within_a_dream;
}

void defeat(pc_all_nilo& player) {
    common_record& common = player.common();
    ++common.death_taken;
    player.stats().player_currenthp = 0;
    player.run_speed = player.run_base;
    player.clear_pushes();
    player.run_current = 0;
    player.jump_speed = -defeat_hop;
    play_music(player.world(), {});
    // This must come before the defeat sound, or it would cut that off too.
    player.world().sound().stop_all();
    player.play_sound(snd::se_all_playerdefeat);
    if (run_shell* shell = find_run_shell(player.world()))
        shell->request_teleport(way_out(common, shell->dwad));
    common.transition_active = true;
}

void lose_health(pc_all_nilo& player, double damage) {
    double& health = player.stats().player_currenthp;
    if (health > 0) {
        player.play_sound(snd::se_all_playerhurt);
        health -= damage;
        // The number shown is rounded up, so 3.2 reads as 4 though health loses 3.2.
        show_over(player, rt::to_text(std::ceil(damage)), rt::white);
    }
    if (health <= 0) defeat(player);
}

} // namespace

double hit_severity(int difficulty) {
    return std::min(unbounded_severity(difficulty), 1.0);
}

double contact_damage(double touch_damage, int difficulty, double toughness, double max_hp) {
    // With touch 50, toughness 40, difficulty 0 and 200 health, the floor of 20 beats the
    // remaining 10 and the cap is 40, so 20 is taken. A touch of 8 stays 8.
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

bool touch_is_harmful(const opponent& foe) {
    return foe.player_damage > 0 && foe.fights_on() && !foe.frozen && !foe.common().enemy_paused &&
           !foe.common().transition_active;
}

void touch_enemy(pc_all_nilo& player, opponent& foe) {
    if (!touch_is_harmful(foe) || player.invulnerable()) return;

    if (player.dashing) {
        // The evaded flag lets the text appear once in a dash, however many frames the overlap
        // lasts.
        if (!std::exchange(player.evaded, true)) show_over(player, "MISS", palette::dream_blue);
    } else if (player.timers.idle(hit_timer)) {
        // While a hit is pending, a second enemy cannot replace it.
        player.hit = {foe.id(),
                      contact_damage(foe.player_damage, player.common().enemy_difficulty,
                                     player.data().total(attribute::toughness), player.stats().player_maxhp)};
        player.timers.arm(hit_timer, 1);
    }
    foe.roll_touch_damage();
}

void land_pending_hit(pc_all_nilo& player) {
    // The enemy may be gone by now, in which case nothing is found and the hit lapses.
    const opponent* foe = player.world().find<opponent>(player.hit.enemy);
    if (foe && !foe->flinching() && foe->fights_on()) hurt_player(player, player.hit.damage);
}

// Star power takes two calls to end: the first clears the music's flag and grants 60 more frames,
// the second clears invincible.
void end_invulnerability(pc_all_nilo& player) {
    if (!player.invincible) return;
    // The music changes back first, as a warning that star power is about to end.
    if (std::exchange(music_box(player.world()).invincible, false))
        player.timers.arm(invulnerable_timer, star_power_afterglow);
    else
        player.invincible = false;
}

} // namespace nilo
