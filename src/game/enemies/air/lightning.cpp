/*
 * Handles a bolt that reaches from its own position down to the bottom of the room. Three free
 * functions stretch, draw and end any instance given to them, and the lightning enemy merely calls
 * them from its set-up, drawing and timer.
 */
#include "game/enemies/air/lightning.h"

#include "game/enemies/air/air_enemies.h"
#include "game/presentation/splatter.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::air {
namespace {

constexpr int life_timer = 0;
constexpr double sprite_height = 100;
constexpr rt::vec2 soft_top{0, 4};

constexpr enemy_row lightning_row = zone_row(zone, projectile_row({.sprite = spr::ao_air_lightning,
                                                                   .scaling = scaling::boss_part,
                                                                   .arms = {.attackable = false},
                                                                   .tinted = false,
                                                                   .drawn_when_dead = false}));

} // namespace

void stretch_bolt(rt::instance& bolt) {
    // In a room 800 high, a bolt at y 300 gets a scale of (800 - 300) / 100 = 5.
    bolt.scale.y = (bolt.world().room().height() - bolt.y) / sprite_height;
}

void draw_bolt(rt::canvas& target, const rt::instance& bolt) {
    // Kept in a named variable so that it lasts through the drawing below.
    const auto softened = target.shade(rt::alpha_shader{bolt.position(), bolt.position() + soft_top});
    bolt.draw_self(target);
}

void spend_bolt(rt::instance& bolt) {
    // Sounds at the foot of the bolt, because its own y is the top.
    play_sound_at(bolt.world(), {bolt.x, bolt.world().room().height()}, snd::se_all_enemydefeat);
    bolt.destroy();
}

lightning::lightning() : enemy(lightning_row) {}

void lightning::set_up() {
    stretch_bolt(*this);
    timers.arm(life_timer, bolt_frames);
}

void lightning::on_own_timer(int /*slot*/) {
    spend_bolt(*this);
}

void lightning::draw_body(rt::canvas& target) {
    draw_bolt(target, *this);
}

} // namespace nilo::air
