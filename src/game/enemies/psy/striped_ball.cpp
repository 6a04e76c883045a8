#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/walker.h"
#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::psy {
namespace {

constexpr pace roll{.top = 5};
constexpr double shading_opacity = 0.5;

constexpr enemy_row ball_row = zone_row(zone, on_foot({.sprite = spr::ao_psy_stripedball,
                                                       .cr_value = 4,
                                                       .hp_base = 80,
                                                       .box = {-48, 48, -48, 48},
                                                       .reaction = thrown_back(-6, roll.top),
                                                       .bar = {.lift = 15}}));

/// Rolls from wall to wall and never stops. Its stripes turn a degree for each pixel that it rolls, whatever
/// its size; its shading stays where the light falls.
class striped_ball final : public walker {
public:
    explicit striped_ball(const enemy_variant& variant) : walker(ball_row, variant) {}

private:
    void set_up() override { start_walking(0); }

    void on_walk() override { run(roll); }

    void act() override {
        fall();
        if (!asleep) angle -= run_speed;
    }

    void draw_body(rt::canvas& target) override {
        target.sprite(spr::ao_psy_stripedball_base, image_index, position(),
                      {.angle = angle, .alpha = alpha});
        target.sprite(sprite, image_index, position(), {.alpha = shading_opacity * alpha});
    }
};

} // namespace

void register_striped_balls(rt::registry& kinds) {
    striped_balls.add_to<striped_ball>(kinds);
}

} // namespace nilo::psy
