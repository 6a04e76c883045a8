#include "game/enemies/psy/boss/parts.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/psy/swing_cycle.h"
#include "game/presentation/music_box.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

#include <array>

namespace nilo::psy {
namespace {

constexpr enemy_row tentacle_row = [] {
    enemy_row row = boss_part_row(
        with_hits(hit_variant::boss_part, zone_row(zone, {.sprite = spr::ao_psy_teletentacle_lesser,
                                                          .box = {-20, 20, -20, 20},
                                                          .arms = {.by_itself = false},
                                                          .fade = {.step = 0}})));
    row.splatter_spr = spr::effect_splatter;
    row.hurt_snd = snd::se_all_enemyhurt;
    return row;
}();

/// One of the three tentacles: how long its arm grows, how fast, and whether it keeps aiming at the dreamer
/// while it grows. Ring tentacles keep the turn that the head gave them.
struct tentacle_kind {
    const rt::kind* kind;
    swing_arm arm;
    bool aims;
};
constexpr std::array<tentacle_kind, 3> tentacle_kinds{{{&swiping_kind, {.length = 3, .growth = 0.06}, true},
                                                       {&outside_kind, {.length = 5, .growth = 0.1}, false},
                                                       {&inside_kind, {.length = 2, .growth = 0.04}, false}}};

/// An arm that rises out of nothing, sweeps once and sinks away. Hits on it pass a share to the head.
class boss_tentacle final : public boss_part {
public:
    explicit boss_tentacle(const tentacle_kind& made) : boss_part(tentacle_row, *made.kind), made_(made) {}

    void aim(int swipe_dir, double angle) {
        cycle_.swipe_dir = swipe_dir;
        cycle_.angle = angle;
        show();
    }

private:
    void set_up() override {
        mask = spr::ao_psy_teletentacle_swipe;
        show();
    }

    bool ends_at_once() const override { return true; }

    void serve(boss_head& /*head*/) override { swing(); }
    // Without a head it still sweeps once and sinks away.
    void orphaned() override {
        if (!paused()) swing();
    }

    void swing() {
        if (cycle_.warping) {
            if (cycle_.shrink(made_.arm)) return destroy();
            return show();
        }
        if (made_.aims && cycle_.growing(made_.arm)) aim_at_player();
        switch (cycle_.step(made_.arm, attackable)) {
        case swing_event::out:
            attackable = true;
            roll_touch_damage();
            break;
        case swing_event::slack:
            attackable = false;
            player_damage = 0;
            break;
        case swing_event::pulled_in:
        case swing_event::none: break;
        }
        show();
    }

    /// Level with the dreamer, or straight above or below, it turns counterclockwise.
    void aim_at_player() {
        const rt::vec2 player = player_position();
        const int turn = -rt::sign(x - player.x) * rt::sign(y - player.y);
        cycle_.swipe_dir = turn == 0 ? 1 : turn;
        cycle_.aim_through(position(), player);
    }

    /// The arm's scale and turn give the hit shape.
    void show() {
        scale = cycle_.scale;
        angle = cycle_.angle;
    }

    /// A killing blow through it leaves a splatter, and nothing else.
    void on_death() override {
        leave_splatter();
        remove_after(1);
    }

    void draw_body(rt::canvas& target) override {
        draw_swing(target, cycle_, made_.arm, position(), music_box_frame(world()), image_index, alpha);
    }

    const tentacle_kind& made_;
    swing_cycle cycle_;
};

} // namespace

boss_part* call_up(const boss_head& head, const rt::kind& kind, rt::vec2 at, int depth) {
    auto* made = rt::instance_cast<boss_part>(head.world().create(kind, at, depth));
    if (!made || !made->alive()) return nullptr;
    made->boss_inst = head.id();
    return made;
}

void aim_tentacle(boss_part& tentacle, int swipe_dir, double angle) {
    rt::instance_cast<boss_tentacle>(&tentacle)->aim(swipe_dir, angle);
}

void register_boss_tentacles(rt::registry& kinds) {
    for (const tentacle_kind& made : tentacle_kinds)
        kinds.add(*made.kind, [&made] { return std::make_unique<boss_tentacle>(made); });
}

} // namespace nilo::psy
