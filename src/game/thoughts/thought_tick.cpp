/*
 * Runs the per-frame upkeep of the player's buffs, health and mana. The order in tick_thoughts
 * matters: buffs count down first, so a healing buff that expires in this frame no longer heals in
 * heal_after_kill. Both kinds of gain end in regenerate, which turns a rate per second into one
 * frame's share.
 */
#include "game/thoughts/thought_tick.h"

#include "game/player/player.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/spell_figures.h"
#include "runtime/frame_rate.h"

#include <algorithm>

namespace nilo {
namespace {

/// Once the thought is free, each kill heals only until its window has counted down to here.
constexpr int unconscious_healing_end = 240;
constexpr rt::colour unconscious_glitter{255, 0, 255};

void regenerate(double& current, double maximum, double per_second) {
    // A value already above its maximum is left as it is, not cut down, and a negative rate drains
    // nothing.
    if (per_second > 0 && current < maximum)
        current = std::min(current + per_second / rt::frames_per_second, maximum);
}

void regenerate_mana(stats_record& stats, double per_second) {
    regenerate(stats.player_currentmp, stats.player_maxmp, per_second);
}

void count_down(pc_all_nilo& player, thought buff) {
    thoughts_record& thoughts = player.data().thoughts;
    if (!buff_is_on(thoughts, buff) || is_unconscious(thoughts, buff)) return;
    // A duration of 1 falls to 0 here, and the buff expires only in the next frame.
    if (player.buff_duration[buff] > 0) {
        --player.buff_duration[buff];
        return;
    }
    expire_buff(thoughts, buff);
    if (buff == thought::notreal) player.notreal_cooldown = 0;
}

void heal_after_kill(pc_all_nilo& player) {
    const thoughts_record& thoughts = player.data().thoughts;
    if (player.notreal_cooldown <= 0 || !buff_is_on(thoughts, thought::notreal)) return;

    const bool unconscious = is_unconscious(thoughts, thought::notreal);
    // Once unconscious, a window of 300 heals for 60 frames, from 300 down to 241, and the last
    // 240 pass without healing.
    if (!unconscious || player.notreal_cooldown > unconscious_healing_end) {
        regenerate_health(player.stats(), notreal_healing(player.data()));
        regenerate_mana(player.stats(), player.equipment().bonus_notrealmp);
        player.particles.glitter(unconscious ? std::optional(unconscious_glitter) : std::nullopt);
    }
    --player.notreal_cooldown;
}

} // namespace

void regenerate_health(stats_record& stats, double per_second) {
    if (stats.player_currenthp > 0) regenerate(stats.player_currenthp, stats.player_maxhp, per_second);
}

void tick_thoughts(pc_all_nilo& player) {
    for (const thought each : every<thought>)
        if (is_buff(each)) count_down(player, each);
    heal_after_kill(player);
    regenerate_health(player.stats(), player.equipment().bonus_hpregen);
    regenerate_mana(player.stats(), player.equipment().bonus_mpregen);
}

} // namespace nilo
