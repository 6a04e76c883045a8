/*
 * Sets a ground enemy running at the dreamer by way of the walker base. The set-up starts the
 * walk, each walk step moves the body and then adjusts its speed, and the step makes it fall and
 * turns it to the dreamer.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/walker.h"
#include "ids/art_air_enemies.h"

namespace nilo::air {
namespace {

constexpr pace scurry{.top = 3, .gain = 0.3, .brake = 0.2};

constexpr enemy_row passenger_row = zone_row(zone, on_foot({.sprite = spr::ao_air_passenger,
                                                            .cr_value = 2,
                                                            .hp_base = 40,
                                                            .box = {-20, 35, -12, 12},
                                                            .hits = {.wakes = false},
                                                            .reaction = walker_reaction(scurry.top)}));

/// A little clown who runs at the dreamer, and keeps running when a wall is in the way.
class passenger final : public walker {
public:
    explicit passenger(const enemy_variant& variant) : walker(passenger_row, variant) {}

private:
    enum slot { walking = 0 };

    void set_up() override { start_walking(walking); }

    void on_walk() override {
        walk();
        // During a knockback the steering follows `heading()` instead of the facing, and act()
        // leaves the facing alone until the knockback is over.
        steer(knockback ? heading() : facing(), scurry);
    }

    void act() override {
        fall();
        if (!knockback) watch_player();
    }
};

} // namespace

void register_passengers(rt::registry& kinds) {
    passengers.add_to<passenger>(kinds);
}

} // namespace nilo::air
