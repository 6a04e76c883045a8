#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/walker.h"
#include "ids/art_psy_enemies.h"

namespace nilo::psy {
namespace {

constexpr pace scurry{.top = 4};

constexpr int beat = 6;
constexpr int shortest_run = 4;
constexpr int most_extra_run = 8;
constexpr int shortest_stand = 1;
constexpr int most_extra_stand = 15;

constexpr enemy_row mouse_row = zone_row(zone, on_foot({.sprite = spr::ao_psy_mouse_stand,
                                                        .cr_value = 2,
                                                        .hp_base = 40,
                                                        .box = {-40, 22, -12, 12},
                                                        .reaction = thrown_back(-6, scurry.top),
                                                        .bar = {.lift = 5}}));

/// Scurries and stops by turns. Standing, it looks one way and the other, and runs off whichever way it
/// looks.
class mouse final : public walker {
public:
    explicit mouse(const enemy_variant& variant) : walker(mouse_row, variant) {}

private:
    enum slot { routine = 0, running = 1 };

    bool standing() const { return sprite == spr::ao_psy_mouse_stand; }
    int roll(int shortest, int most_extra) const {
        return beat * (shortest + random().integer(0, most_extra));
    }

    void set_up() override {
        timers.arm(routine, roll(shortest_run, most_extra_run));
        start_walking(running);
    }

    void on_walk() override { run(scurry, !standing()); }

    // Asleep, frozen or paused, it goes on changing its mind.
    void on_own_timer(int fired) override {
        if (fired != routine) {
            walker::on_own_timer(fired);
        } else if (knockback) {
            timers.arm(routine, roll(shortest_run, most_extra_run));
        } else if (standing()) {
            sprite = spr::ao_psy_mouse_run;
            timers.arm(routine, roll(shortest_run, most_extra_run));
        } else {
            sprite = spr::ao_psy_mouse_stand;
            timers.arm(routine, roll(shortest_stand, most_extra_stand));
        }
    }

    void on_animation_end() override {
        if (standing()) face(-facing());
    }

    // Thrown, it runs on until it lands and its routine changes its mind.
    void on_knocked_back() override {
        sprite = spr::ao_psy_mouse_run;
        walker::on_knocked_back();
    }
};

} // namespace

void register_mice(rt::registry& kinds) {
    mice.add_to<mouse>(kinds);
}

} // namespace nilo::psy
