#include "game/bodies/tile_probes.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/walker.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

namespace nilo::psy {
namespace {

constexpr pace prowl{.top = 5};
constexpr double pounce_hop = -8;
constexpr double size = 2;
constexpr double turning_slack = 100;

constexpr int thinking_frames = 60;
constexpr int thinking_after_hit = 120;

constexpr rt::vec2 floor_ahead{60, 30};
constexpr rt::vec2 mouth{60, 13};
constexpr int most_hairballs = 6;
constexpr double hairball_room = 100;

constexpr enemy_row catillithid_row = zone_row(zone, on_foot({.sprite = spr::ao_psy_catillithid_walking,
                                                              .cr_value = 2,
                                                              .hp_base = 40,
                                                              .box = {-28, 29, -40, 40},
                                                              .reaction = thrown_back(pounce_hop, prowl.top),
                                                              .bar = {.lift = 5}}));

/// A great cat with a squid's face. It prowls after the dreamer, and every second it may wind up a pounce, or
/// a retch that leaves a hairball on the floor before it. The picture is its plan: it walks only while it
/// shows the walking one.
class catillithid final : public walker {
public:
    explicit catillithid(const enemy_variant& variant) : walker(catillithid_row, variant) {}

private:
    enum slot { thinking = 0, prowling = 1 };

    void set_up() override {
        scale = {size, size};
        jump_max = pounce_hop;
        timers.arm(thinking, thinking_frames);
        start_walking(prowling);
    }

    bool walking() const { return sprite == spr::ao_psy_catillithid_walking; }
    bool standing() const { return jump_speed == 0 && !jumping_ && !knockback; }

    void on_walk() override { run(prowl, walking()); }

    // Asleep, it still falls and keeps an eye on the dreamer.
    void act() override {
        const double before = y;
        if (fall())
            jumping_ = false;
        else if (y > before)
            jumping_ = true;
        if (!knockback && !jumping_) watch_player_beyond(turning_slack);
    }

    void on_own_timer(int fired) override {
        if (fired != thinking) {
            walker::on_own_timer(fired);
            return;
        }
        timers.arm(thinking, thinking_frames);
        // Doomed by a sweep or a pit, it is gone within two frames: a retch now would outlive it.
        if (active() && standing() && !dying()) think();
    }

    void think() {
        if (sprite == spr::ao_psy_catillithid_pouncing) {
            sprite = spr::ao_psy_catillithid_walking;
            jumping_ = true;
            run_speed = prowl.top * facing();
            jump_speed = jump_max;
        } else if (sprite == spr::ao_psy_catillithid_vomiting) {
            retch();
            sprite = spr::ao_psy_catillithid_walking;
        } else {
            sprite = choose();
        }
    }

    rt::sprite_id choose() const {
        switch (random().integer(0, 2)) {
        case 1: return spr::ao_psy_catillithid_pouncing;
        case 2:
            if (check_platform(world().room().tiles, ahead(floor_ahead)))
                return spr::ao_psy_catillithid_vomiting;
            break;
        default: break;
        }
        return spr::ao_psy_catillithid_walking;
    }

    // Only summoned hairballs crowd it; placed ones do not count.
    void retch() const {
        const rt::vec2 at = ahead(mouth);
        const rt::world& here = world();
        if (here.count(hairballs.untracked.kind) >= most_hairballs) return;
        if (check_solid(here.room().tiles, at)) return;
        const rt::instance* nearest = here.nearest<rt::instance>(at, hairballs.untracked.kind);
        if (nearest && rt::distance(nearest->position(), at) <= hairball_room) return;
        hairballs.summon(world(), at, depth);
    }

    // Either hit spoils a wind-up, and puts off its next thought.
    void interrupt() {
        sprite = spr::ao_psy_catillithid_walking;
        jumping_ = false;
        timers.arm(thinking, thinking_after_hit);
    }

    void on_knocked_back() override {
        interrupt();
        walker::on_knocked_back();
    }

    void on_shoved() override {
        interrupt();
        walker::on_shoved();
    }

    bool jumping_ = false; ///< In the air, by a pounce or a fall.
};

} // namespace

void register_catillithids(rt::registry& kinds) {
    catillithids.add_to<catillithid>(kinds);
}

} // namespace nilo::psy
