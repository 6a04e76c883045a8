/*
 * Stages a boss's entrance with two timers. The staging timer creates the head, then adds to the
 * HUD bar pip by pip, and at last starts the fight and destroys this object. With an overture, the
 * other timer swaps the sky meanwhile.
 */
#include "game/enemies/boss/boss_arrival.h"

#include "game/enemies/boss/boss_head.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/run/run_shell.h"
#include "ids/art_backdrops.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int frames_to_head = 60;
constexpr int frames_to_flicker = 120;
constexpr int frames_per_pip = 6;
constexpr int sky_swaps = 21; ///< Odd, so that the boss's sky stays.

} // namespace

void boss_arrival::on_create() {
    timers.arm(staging, row_.overture ? frames_to_head : 1);
    if (!row_.overture) return;
    timers.arm(flickering, frames_to_flicker);
    play_music(world(), snd::bm_gui_bossarrival);
    play_sound(snd::se_all_dramatic);
}

void boss_arrival::on_timer(int slot) {
    if (slot == flickering) return flicker();

    // Armed before the stage is chosen, so a raise_head that finds no player is tried again 6
    // frames later.
    timers.arm(staging, frames_per_pip);
    if (boss_inst_ == rt::instance_id::none)
        raise_head();
    else if (run_shell_of(world()).boss.boss_currenthp < boss_bar::pips)
        fill_bar();
    else
        begin_fight();
}

void boss_arrival::raise_head() {
    // The head rises over the dreamer, and waits for one.
    const pc_all_nilo* player = player_of(world());
    if (!player) return;
    const rt::vec2 at{player->x, row_.head_y};
    boss_inst_ = world().create(*row_.head, at, boss_head::standing_depth)->id();
    run_shell_of(world()).boss = {.boss_hpbar = true, .boss_name = std::string(row_.name)};
}

void boss_arrival::fill_bar() {
    double& pips = run_shell_of(world()).boss.boss_currenthp;
    pips = std::min<double>(pips + 1, boss_bar::pips);
    play_sound(snd::se_all_bosshealing);
}

void boss_arrival::begin_fight() {
    if (row_.overture) play_music(world(), row_.overture->fight_music);
    // The head is held by id and looked up again, since it may no longer exist.
    if (auto* head = world().find<boss_head>(boss_inst_)) head->begin_fight();
    destroy();
}

void boss_arrival::flicker() {
    if (flicker_ == sky_swaps) return;
    rt::sprite_id& sky = world().room().background.sprite;
    sky = sky == row_.overture->calm_sky ? spr::bg_boss_sky : row_.overture->calm_sky;
    ++flicker_;
    // Each wait is a frame shorter than the one before: 21 frames after the first swap, 20 after
    // the second, 2 after the twentieth. The timer that follows the last swap meets the check at
    // the top and is not armed again.
    timers.arm(flickering, 1 + sky_swaps - flicker_);
}

} // namespace nilo
