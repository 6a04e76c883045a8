// The one handler through which every attack hurts every enemy.

#include "game/attacks/attack.h"
#include "game/enemies/enemy.h"
#include "game/enemies/hit_rolls.h"
#include "game/presentation/floating_text.h"
#include "game/presentation/splatter.h"
#include "game/thoughts/spells.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int number_scatter = 32;
constexpr rt::colour strong_hit_colour = rt::rgb(0xFF0000);

constexpr double shove_from_behind = 6;
constexpr double shove_from_ahead = 3;
constexpr double recoil_speed = -4;

} // namespace

// register_hit comes last among the refusals, so a sleeping or unattackable enemy, or a blow
// without damage, never leaves its id with the blow. Later steps depend on order too: damage_from
// may set the blow's knockback, which on_hit then reads.
void enemy::take_hit(attack& blow) {
    if (asleep && !in_wake_area()) return;
    if (!attackable || blow.base_damage <= 0 || !blow.register_hit(id())) return;
    if (invulnerable) {
        block_hit();
        return;
    }

    const hit_rules& rules = row_.hits;
    const int flinch = rules.fixed_flinch > 0 ? rules.fixed_flinch : blow.flinch_time;
    // The longer flinch wins: a blow worth 6 frames leaves a timer with 10 still to run at 10.
    timers.arm(flinch_timer, std::max(flinch, timers[flinch_timer]));
    // This tests the struck part's own points, not the bearer's. A hit that still reaches a part
    // at 0 renews its flinch but brings no sound, theft or number.
    if (rules.kills && hp_current <= 0) return;
    rules.always_sounds ? sound_off(row_.hurt_snd) : sound_off_once(row_.hurt_snd);

    const double damage = damage_from(blow);
    if (rules.steals && blow.charge_steal > 0)
        pay_steal(stats(), blow.charge_type, damage * blow.charge_steal);

    enemy* victim = bearer();
    if (!victim) return;
    // Several parts of a boss can be struck in the frame that finishes it; only the first one kills.
    const bool had_health = victim->hp_current > 0;
    if (rules.wounds) {
        // Health stops at 0, yet on_wounded is told the whole damage: 30 against 12 leaves 0 and
        // reports 30.
        victim->hp_current = std::max(victim->hp_current - damage, 0.0);
        victim->on_wounded(damage);
    }
    show_damage(damage, damage > blow.base_damage);

    if (rules.wakes) asleep = false;
    on_hit(blow);
    if (rules.kills && had_health && victim->hp_current <= 0) land_killing_blow(blow, *victim);
}

double enemy::damage_from(attack& blow) const {
    const bool weak = finds_weakness(blow.ele_affinity, row_.ele_weakness);
    if (weak) blow.knockback = true;
    const double damage = (weak ? row_.hits.weak_share : row_.hits.share) * blow.base_damage;
    return damage * roll_critical_factor(data(), blow.ele_affinity, random());
}

// The playing sound doubles as the limiter: until it ends, further blocked hits show no text
// either.
void enemy::block_hit() const {
    if (world().sound().is_playing(snd::se_all_enemyblock)) return;
    show_over("MISS", palette::dream_blue);
    sound_off(snd::se_all_enemyblock);
}

void enemy::show_damage(double damage, bool strong) const {
    const std::string number = rt::to_text(std::ceil(damage));
    show_over(strong ? number + "!" : number, strong ? strong_hit_colour : rt::white);
}

void enemy::show_over(std::string words, rt::colour colour) const {
    if (!data().gameplay.game_showplayerdamage) return;
    rt::vec2 at = number_point();
    at.x += random().integer(-number_scatter, number_scatter);
    at.y += random().integer(-number_scatter, number_scatter);
    show_floating<ui_gui_largefloatingtext>(world(), at, std::move(words), colour);
}

void enemy::sound_off(rt::sound_id sound) const {
    if (sound) play_sound_at(world(), centre(), sound);
}

void enemy::sound_off_once(rt::sound_id sound) const {
    if (!world().sound().is_playing(sound)) sound_off(sound);
}

// kill zeroes the health and ends attackability before on_killing_blow runs, so that hook finds
// the enemy already finished. If another enemy bears the health, both are killed, each with its
// own hook.
void enemy::land_killing_blow(attack& blow, enemy& victim) {
    if (blow.ele_affinity != element::tho) try_star_splitter(game(), drop_point());
    if (row_.hits.credits) blow.report_kill();

    kill();
    on_killing_blow();
    if (&victim == this) return;
    victim.kill();
    victim.on_killing_blow();
}

// A knockback does nothing at all to a kind without a hop, or to an enemy already thrown or
// frozen; it does not fall back to a shove.
void enemy::on_hit(const attack& blow) {
    if (!blow.knockback) {
        on_shoved();
    } else if (row_.reaction.hop != 0 && !knockback && !frozen) {
        knockback = true;
        on_knocked_back();
    }
}

void enemy::on_knocked_back() {
    const reaction_rule& rule = row_.reaction;
    const int away = -side_of_player();
    jump_speed = rule.hop;
    // With the player to the right, away is -1: a signed speed of 8 becomes -8, while an unsigned
    // one stays 8, as flyer::tumble needs, which applies the facing itself.
    run_speed = rule.signed_speed ? away * rule.speed : rule.speed;
    if (rule.turn != reaction_rule::turning::none)
        face(rule.turn == reaction_rule::turning::from_player ? away : -away);
}

void enemy::on_shoved() {
    const int away = -side_of_player();
    switch (row_.reaction.plain) {
    case reaction_rule::shove::none: break;
    case reaction_rule::shove::away:
        run_speed = away * (facing() == away ? shove_from_behind : shove_from_ahead);
        break;
    case reaction_rule::shove::recoil: run_speed = recoil_speed; break;
    }
}

} // namespace nilo
