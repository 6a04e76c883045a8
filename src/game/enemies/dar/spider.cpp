#include "game/enemies/dar/dar_enemies.h"
#include "game/enemies/enemy.h"
#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::dar {
namespace {

/// It starts 0 to 60 below the top of its thread, most often near 30.
constexpr int drop_roll = 20;
constexpr int drop_rolls = 3;
/// In a frame in which it moves at all, it goes 0 to 12 up or down.
constexpr int bob_roll = 6;
constexpr int restless_above = 95;
constexpr int climbs_above = 50;
constexpr int percent = 100;
/// It never climbs closer than this to the top of its thread.
constexpr double shortest_thread = 12;

constexpr rt::vec2 thread_top{-1, -1};
constexpr rt::vec2 thread_end{-1, 4};
constexpr double thread_opacity = 0.4;

constexpr enemy_row spider_row{.sprite = spr::ao_dar_spider,
                               .cr_value = 1,
                               .hp_base = 20,
                               .box = {-16, 15, -16, 15},
                               .ele_weakness = element::lig,
                               .ele_type = "dar",
                               .wakes = waking::by_own_rule,
                               .pushable = true,
                               .ignores_tiles = false,
                               .hits = hits::unwaking};

/// A spider of the dark dream, on a thread from the spot it was placed at. It sleeps its whole life, which
/// only means that it cannot be hit from out of view: it bobs all the same, at random, and straight through
/// floors, so that over a long stay it may sink far below its thread's top.
class dar_spider final : public enemy {
public:
    explicit dar_spider(const enemy_variant& variant) : enemy(spider_row, variant) {}

private:
    int bob() const { return random().integer(0, bob_roll) + random().integer(0, bob_roll); }

    void set_up() override {
        int drop = 0;
        for (int roll = 0; roll < drop_rolls; ++roll) drop += random().integer(0, drop_roll);
        body.move_down(drop);
    }

    void act() override {
        if (random().integer(0, percent) <= restless_above) return;
        if (random().integer(0, percent) > climbs_above) {
            if (y - anchor.y > shortest_thread) y -= bob();
        } else {
            y += bob();
        }
    }

    void draw_body(rt::canvas& target) override {
        draw_self(target);
        // The thread is silk, not spider: it keeps its colour while the spider flinches or freezes.
        const auto untinted = target.shade(rt::no_shader{});
        target.line(anchor + thread_top, position() + thread_end, {.alpha = thread_opacity * alpha});
    }
};

} // namespace

void register_spiders(rt::registry& kinds) {
    spiders.add_to<dar_spider>(kinds);
}

} // namespace nilo::dar
