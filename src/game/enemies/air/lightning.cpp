#include "game/enemies/air/lightning.h"

#include "game/enemies/air/air_enemies.h"
#include "game/presentation/splatter.h"
#include "ids/art_air_enemies.h"
#include "runtime/canvas.h"

namespace nilo::air {
namespace {

constexpr int life_timer = 0;
constexpr int life_frames = 18;
constexpr double sprite_height = 100;
constexpr rt::vec2 soft_top{0, 4};

constexpr enemy_row lightning_row = air_row(projectile_row({.sprite = spr::ao_air_lightning,
                                                            .scaling = scaling::boss_part,
                                                            .arms = {.attackable = false},
                                                            .tinted = false,
                                                            .drawn_when_dead = false}));

} // namespace

lightning::lightning(const rt::kind& own_kind) : enemy(lightning_row, own_kind) {}

void lightning::set_up() {
    scale.y = (world().room().bounds().bottom - y) / sprite_height;
    timers.arm(life_timer, life_frames);
}

void lightning::on_own_timer(int /*slot*/) {
    play_sound_at(world(), {x, world().room().bounds().bottom}, snd::se_all_enemydefeat);
    destroy();
}

void lightning::draw_body(rt::canvas& target) {
    const auto softened = target.shade(rt::alpha_shader{position(), position() + soft_top});
    draw_self(target);
}

} // namespace nilo::air
