/*
 * Creates a fountain that throws its stars one by one on a timer, scattered around its position,
 * and then destroys itself.
 */
#include "game/progression/pickups/star_fountain.h"

#include "game/progression/pickups/drops.h"

namespace nilo {
namespace {

constexpr int star_period = 2;
constexpr int scatter = 20;

} // namespace

ui_gui_starfountain& shower_stars(rt::world& world, rt::vec2 at, int stars) {
    auto& fountain = world.create<ui_gui_starfountain>(at, ui_gui_starfountain::usual_depth);
    fountain.total_stars = stars;
    return fountain;
}

void ui_gui_starfountain::on_create() {
    homing = is_out_of_reach(world(), position());
    timers.arm(emitting, star_period);
}

// The count is tested before a throw, so three stars take four firings, the last of which destroys
// the fountain. A total of zero or less throws nothing.
void ui_gui_starfountain::on_timer(int /*fired*/) {
    if (current_stars_ >= total_stars) {
        destroy();
        return;
    }
    ++current_stars_;
    const rt::vec2 spot{x + random().integer(-scatter, scatter), y + random().integer(-scatter, scatter)};
    throw_star(world(), spot, homing);
    timers.arm(emitting, star_period);
}

} // namespace nilo
