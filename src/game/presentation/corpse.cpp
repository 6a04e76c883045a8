/*
 * Leaves a sprite lying for 120 frames, after which its timer re-arms itself every frame, taking
 * 0.04 off alpha until the corpse destroys itself.
 */
#include "game/presentation/corpse.h"

namespace nilo {
namespace {

constexpr int resting_frames = 120;
constexpr double fade_step = 0.04;

} // namespace

void leave_corpse(rt::world& world, rt::vec2 at, int depth, rt::sprite_id remains) {
    if (remains) world.create<ui_gui_corpse>(at, depth).sprite = remains;
}

void ui_gui_corpse::on_create() {
    timers.arm(fading, resting_frames);
}

void ui_gui_corpse::on_timer(int /*fired*/) {
    if (alpha <= 0) {
        destroy();
        return;
    }
    alpha -= fade_step;
    timers.arm(fading, 1);
}

} // namespace nilo
