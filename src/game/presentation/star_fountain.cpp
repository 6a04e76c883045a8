#include "game/presentation/star_fountain.h"

#include "game/player/tile_probes.h"

namespace nilo {
namespace {

constexpr int star_period = 2;
constexpr int scatter = 20;
/// Stars thrown this close to the bottom of a room would fall out of it.
constexpr double brink = 50;

} // namespace

ui_gui_starfountain& shower_stars(rt::world& world, rt::vec2 at, int stars) {
    auto& fountain = world.create<ui_gui_starfountain>(at, ui_gui_starfountain::usual_depth);
    fountain.total_stars = stars;
    return fountain;
}

void ui_gui_starfountain::on_create() {
    homing = check_solid(world().room().tiles, position()) || y > world().room().height() - brink;
    timers.arm(emitting, star_period);
}

void ui_gui_starfountain::on_timer(int /*fired*/) {
    if (current_stars_ >= total_stars) {
        destroy();
        return;
    }
    ++current_stars_;
    const rt::vec2 spot{x + random().integer(-scatter, scatter), y + random().integer(-scatter, scatter)};
    // TODO(progression): throw_star(world(), spot, homing) in place of the next line.
    world().create("ao_all_star_combat_untracked", spot, usual_depth);
    timers.arm(emitting, star_period);
}

} // namespace nilo
