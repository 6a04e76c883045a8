#include "game/enemies/flyer.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/steering.h"
#include "game/enemies/zap_shot.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

#include <cmath>

namespace nilo::psy {
namespace {

constexpr enemy_row blast_row =
    with_hits(hit_variant::passes_through, zone_row(zone, zap_shot_row({.sprite = spr::ao_psy_mindblast})));
constexpr zap_rules mind_blast{.zap = spr::ao_psy_mindzap, .speed = 3, .flight_frames = 180, .homes = true};

/// A slow thought that seeks the dreamer, and stings where it finds them.
class ao_psy_mindblast_untracked final : public zap_shot {
public:
    static constexpr rt::kind class_kind{"ao_psy_mindblast_untracked", &damaging_enemies};

    ao_psy_mindblast_untracked() : zap_shot(blast_row, mind_blast) {}
};

constexpr double cruising = 1;
constexpr double hop = -6;
constexpr double waking_gap = 160;
constexpr double patrol_reach = 100;
constexpr double bob_reach = 10;

constexpr int shortest_wait = 180;
constexpr int wait_beat = 24;
constexpr int most_extra_beats = 4;
constexpr int casting_frames = 30;
constexpr rt::vec2 brow{0, -20};

constexpr enemy_row brain_row = zone_row(zone, {.sprite = spr::ao_psy_elderbrain_moving,
                                                .cr_value = 3,
                                                .hp_base = 60,
                                                .box = {-26, 25, -16, 15},
                                                .wakes = waking::by_own_rule,
                                                .pushable = true,
                                                .reaction = {.hop = hop,
                                                             .speed = 6,
                                                             .turn = reaction_rule::turning::none,
                                                             .plain = reaction_rule::shove::recoil}});

/// A floating brain that bobs without pause. Asleep, it wanders to and fro about where it was made; awake, it
/// drifts after the dreamer, and now and then it frowns and sends a mind blast after them.
class elder_brain final : public flyer {
public:
    explicit elder_brain(const enemy_variant& variant) : flyer(brain_row, variant) {}

    triangle_wave bob{.low = -bob_reach, .high = bob_reach, .step = 1};

private:
    enum slot { casting = 0 };

    int roll_wait() const { return shortest_wait + wait_beat * random().integer(0, most_extra_beats); }

    void set_up() override {
        jump_max = hop;
        heading_ = rt::direction(position(), player_position());
        timers.arm(casting, roll_wait());
    }

    // It flies through everything, and never stands on anything.
    void act() override {
        const bool sleeping = asleep;
        if (asleep && gap_to_player() <= waking_gap) asleep = false;
        if (knockback) {
            reel();
            return;
        }
        y += bob.advance();
        if (sleeping) {
            patrol();
        } else {
            face_player();
            heading_ = fly_toward(player_position(), heading_, cruising);
        }
    }

    // Toward a point ahead of where it was made, high while the bob sinks and low while it rises.
    void patrol() {
        if (std::abs(x - anchor.x) > patrol_reach) face(x > anchor.x ? -1 : 1);
        const rt::vec2 target{anchor.x + patrol_reach * facing(), anchor.y - patrol_reach * bob.direction};
        heading_ = fly_toward(target, heading_, cruising);
    }

    // Thrown, it keeps its heading, and sets off again from a standstill.
    void reel() {
        sink();
        const double step = tile_body::stride(run_speed);
        x += step;
        run_speed = rt::approach(run_speed, 0, inertia);
        knockback = run_speed != 0;
    }

    // It keeps counting while it is thrown or fading in, but casts only awake.
    void on_own_timer(int fired) override {
        if (fired != casting) return;
        if (asleep || paused()) {
            timers.arm(casting, casting_frames);
        } else if (sprite == spr::ao_psy_elderbrain_moving) {
            play(spr::ao_psy_elderbrain_casting);
            timers.arm(casting, casting_frames);
        } else {
            auto& blast = world().create<ao_psy_mindblast_untracked>(position() + brow, projectile_depth);
            blast.angle = rt::direction(position(), player_position());
            sprite = spr::ao_psy_elderbrain_moving;
            timers.arm(casting, roll_wait());
        }
    }

    double heading_ = 0;
};

} // namespace

void start_bob_at(enemy& brain, double offset) {
    rt::instance_cast<elder_brain>(&brain)->bob.value = offset;
}

void register_elder_brains(rt::registry& kinds) {
    elder_brains.add_to<elder_brain>(kinds);
    kinds.add<ao_psy_mindblast_untracked>();
}

} // namespace nilo::psy
