#include "game/attacks/attack.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/walker.h"
#include "ids/art_psy_enemies.h"
#include "runtime/numbers.h"

#include <array>

namespace nilo::psy {
namespace {

/// What tells a large slime from one of the halves that it splits into.
struct slime_size {
    const enemy_row* row;
    rt::sprite_id stand;
    rt::sprite_id jump; ///< Shown while it is off the ground, which is how it knows.
    int arming_frames;  ///< Before it can be hit or hurts; 0 for at once.
    bool splits;
};

constexpr enemy_row large_row =
    with_hits(hit_variant::mobile_unwaking, zone_row(zone, on_foot({.sprite = spr::ao_psy_largeslime_stand,
                                                                    .cr_value = 2,
                                                                    .hp_base = 40,
                                                                    .box = {-26, 29, -32, 31},
                                                                    .pushed = push_axes::sideways,
                                                                    .bar = {.lift = 35}})));

// A half has a whole slime's hit points and rewards. It starts in the air, so that it flies on from the
// split instead of braking.
constexpr enemy_row small_row =
    with_hits(hit_variant::mobile_unwaking, zone_row(zone, on_foot({.sprite = spr::ao_psy_smallslime_jump,
                                                                    .cr_value = 2,
                                                                    .hp_base = 40,
                                                                    .box = {-33, 22, -16, 15},
                                                                    .arms = {.by_itself = false},
                                                                    .fade = {.step = 0},
                                                                    .pushed = push_axes::sideways,
                                                                    .bar = {.lift = 15}})));

constexpr slime_size large{&large_row, spr::ao_psy_largeslime_stand, spr::ao_psy_largeslime_jump, 0, true};
constexpr slime_size small{&small_row, spr::ao_psy_smallslime_stand, spr::ao_psy_smallslime_jump, 30, false};

/// A blob that waits, turns to the dreamer and hops at them, higher and faster some times than others. One
/// killed by a blow splits into two halves that fly apart.
class slime final : public walker {
public:
    slime(const enemy_variant& variant, const slime_size* size) : walker(*size->row, variant), size_(*size) {}

private:
    enum slot { ground = 0, take_off = 1, arming = 2 };

    static constexpr double friction = 0.3;
    static constexpr double air_gain = 0.3;
    static constexpr double air_brake = 0.2;
    static constexpr double thrown_speed = 3;
    static constexpr int lowest_hop = -8;
    static constexpr int highest_hop = -6;
    static constexpr int slowest_hop = 2;
    static constexpr int fastest_hop = 4;
    static constexpr int wait_unit = 10;
    static constexpr int longest_wait_units = 5;
    static constexpr int split_depth = 800;
    static constexpr int split_flinch = 48;
    static constexpr double split_hop = -6;

    const slime_size& size_;
    double run_max_ = thrown_speed;
    bool split_ = false;

    bool airborne() const { return sprite == size_.jump; }
    void show(rt::sprite_id picture) {
        if (sprite != picture) play(picture);
    }

    /// A half carries a touch damage from the moment it is made, though its flinch keeps it harmless, and
    /// draws a new one when it arms.
    void set_up() override {
        start_walking(ground);
        if (size_.arming_frames > 0) {
            roll_touch_damage();
            timers.arm(arming, size_.arming_frames);
        }
    }

    void act() override {
        const bool rising = jump_speed < 0;
        const bool landed = fall();
        if (landed) {
            show(size_.stand);
            if (timers.idle(take_off)) plan_hop();
        } else if (!rising) {
            show(size_.jump);
            timers.stop(take_off);
        }
        if (!airborne()) watch_player();
    }

    void plan_hop() {
        jump_max = random().integer(lowest_hop, highest_hop);
        run_max_ = random().integer(slowest_hop, fastest_hop);
        timers.arm(take_off, wait_unit * random().integer(0, longest_wait_units) + wait_unit);
    }

    void on_own_timer(int slot) override {
        switch (slot) {
        case take_off:
            face_player();
            show(size_.jump);
            jump_speed = jump_max;
            run_speed = run_max_ * facing();
            break;
        case arming: arm(); break;
        default: walker::on_own_timer(slot);
        }
    }

    /// A wall stops it without turning it. In the air it holds its hop's speed; on the ground it slides to
    /// rest.
    void on_walk() override {
        walk();
        if (airborne())
            steer(knockback ? heading() : facing(), {.top = run_max_, .gain = air_gain, .brake = air_brake});
        else
            run_speed = rt::approach(run_speed, 0, friction);
    }

    void on_hit(const attack& blow) override {
        const int side = side_of_player();
        if (blow.knockback) {
            if (knockback || frozen) return;
            knockback = true;
            jump_speed = jump_max;
            run_max_ = thrown_speed;
            timers.stop(take_off);
            show(size_.jump);
            face(side);
            run_speed = -thrown_speed * facing();
        } else if (airborne()) {
            face(-side);
            run_speed = 0;
            run_max_ = thrown_speed;
        } else {
            run_speed = -thrown_speed * side;
        }
    }

    void on_killing_blow() override { split_ = size_.splits; }

    /// Only a blow splits it: a pit or a sweep leaves nothing.
    void on_removal() override {
        if (split_) {
            for (const int way : {1, -1}) split_into(way);
        }
        walker::on_removal();
    }

    void split_into(int way) {
        auto& half = *rt::instance_cast<slime>(world().create(small_slimes.kind, position(), split_depth));
        half.frozen = frozen;
        half.slowed = slowed;
        for (const int slot : {freeze_timer, slow_timer}) half.timers.arm(slot, timers[slot]);
        half.image_speed = image_speed;
        half.experience = experience;
        half.asleep = false;
        half.knockback = true;
        half.timers.arm(flinch_timer, split_flinch);
        half.jump_speed = split_hop;
        half.face(way);
        half.run_speed = thrown_speed * way;
    }
};

} // namespace

void register_slimes(rt::registry& kinds) {
    large_slimes.add_to<slime>(kinds, &large);
    kinds.add(small_slimes.kind, [] { return std::make_unique<slime>(small_slimes, &small); });
}

} // namespace nilo::psy
