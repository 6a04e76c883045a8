/*
 * Runs a walking enemy that throws hammers on a steady beat, together with the hammers. The
 * giant's throw timer re-arms itself at every firing, and each throw creates a hammer ahead of him
 * and tells it which way he faces. A knockback or shove first pushes that timer back, then goes on
 * to the walker's own handling. A hammer moves sideways by timer and vertically by step until
 * either movement is blocked, and from then on its removal timer marks it as lying.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/lobbed.h"
#include "game/enemies/walker.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::air {
namespace {

// The hammer does not arm itself: its arming timer calls roll_touch_damage() ten frames into the
// flight.
constexpr enemy_row hammer_row = zone_row(zone, projectile_row({.sprite = spr::ao_air_hammer,
                                                                .box = {-10, 9, -10, 9},
                                                                .arms = {.by_itself = false},
                                                                .tinted = false}));

/// Spins through the air, and lies harmless where it meets a wall or the ground.
class ao_air_hammer_untracked final : public lobbed {
public:
    static constexpr rt::kind class_kind{"ao_air_hammer_untracked", &damaging_enemies};

    explicit ao_air_hammer_untracked(int direction = 1) : lobbed(hammer_row), direction_(direction) {}

private:
    enum slot { flight = 1, arming = 2 };

    static constexpr arc toss{.launch = -10, .gravity = 0.3};
    static constexpr double speed = 6;
    static constexpr double spin = 4;
    static constexpr int harmless_frames = 10;
    static constexpr int lying_frames = 30;
    static constexpr int fading_frames = 11;

    // The removal timer doubles as the state flag. Once land() has started it, neither the timers
    // nor the steps move the hammer again.
    bool lying() const { return timers.running(removal_timer); }

    void set_up() override {
        attackable = true;
        run_speed = speed * direction_;
        jump_speed = toss.launch;
        timers.arm(flight, 1);
        timers.arm(arming, harmless_frames);
        sound_off(snd::se_air_hammerthrow);
    }

    void on_own_timer(int fired) override {
        // The arming timer can outlast the flight. A hammer that lands on frame 4 still gets that
        // event 6 frames later, and without this check it would turn harmful again on the ground.
        if (lying()) return;
        if (fired == arming)
            roll_touch_damage();
        else if (common().enemy_paused || step_sideways())
            timers.arm(flight, 1);
        else
            land();
    }

    void on_step() override {
        if (lying()) {
            fade_with(removal_timer, fading_frames);
        } else if (!common().enemy_paused) {
            if (!follow_arc(toss)) land();
            angle += spin * direction_;
        }
    }

    // Reached from both the sideways step and the arc. The flight timer has to be stopped for the
    // second case, where it is still armed.
    void land() {
        timers.stop(flight);
        remove_after(lying_frames);
        player_damage = 0;
    }

    int direction_;
};

constexpr pace lumber{.top = 3, .gain = 0.1, .brake = 0.2};
constexpr double turning_slack = 200;

constexpr int first_throw = 45;
constexpr int throw_frames = 48;
constexpr int release_frame = 11;
constexpr rt::vec2 hand{35, 5};

// Listed from back to front, since draw_body() paints them in this order.
constexpr rt::sprite_id layers[] = {spr::ao_air_cloudgiant_top_rear, spr::ao_air_cloudgiant_bottom,
                                    spr::ao_air_cloudgiant_top_front};

// The held entry refers to a timer by number. Slot 0 is throwing in the class below, so the two
// must change together.
constexpr enemy_row giant_row = zone_row(zone, on_foot({.sprite = spr::ao_air_cloudgiant_top_front,
                                                        .cr_value = 5,
                                                        .hp_base = 100,
                                                        .box = {-70, 70, -16, 15},
                                                        .held = {{{.slot = 0, .above = 1}}},
                                                        .reaction = walker_reaction(lumber.top),
                                                        .drawn_when_dead = false}));

/// Lumbers to and fro past the dreamer, tossing hammers. A hit makes him miss a throw.
class cloud_giant final : public walker {
public:
    explicit cloud_giant(const enemy_variant& variant) : walker(giant_row, variant) {}

private:
    enum slot { throwing = 0, walking = 1 };

    void set_up() override {
        mask = spr::ao_air_cloudgiant_mask;
        timers.arm(throwing, first_throw);
        start_walking(walking);
    }

    void on_walk() override {
        walk();
        if (!knockback) steer(facing(), lumber);
    }

    void act() override {
        fall();
        if (!knockback) watch_player_beyond(turning_slack);
    }

    void on_own_timer(int fired) override {
        if (fired == throwing)
            throw_hammer();
        else
            walker::on_own_timer(fired);
    }

    void throw_hammer() {
        // Re-armed before the sleep check, so the beat goes on while he sleeps and the throws
        // carry on once he is awake.
        timers.arm(throwing, throw_frames);
        image_index = release_frame; // The wind-up is his tell, so pauses must not put it out of step.
        if (asleep) return;
        // Turning comes before the throw because both the hand's position and the hammer's
        // direction are taken from his facing.
        if (!knockback) face_player();
        world().create<ao_air_hammer_untracked>(ahead(hand), projectile_depth, facing());
    }

    // A throw due in 20 frames becomes due in 68. With 48 or more left nothing is added, so a
    // quick run of hits cannot pile up delays: the timer ends at 95 at the most.
    void postpone_throw() {
        if (timers[throwing] < throw_frames) timers[throwing] += throw_frames;
    }

    void on_knocked_back() override {
        postpone_throw();
        walker::on_knocked_back();
    }

    void on_shoved() override {
        postpone_throw();
        walker::on_shoved();
    }

    void draw_body(rt::canvas& target) override {
        for (const rt::sprite_id layer : layers)
            target.sprite(layer, image_index, position(), {.scale = scale, .alpha = alpha});
    }
};

} // namespace

void register_cloud_giants(rt::registry& kinds) {
    cloud_giants.add_to<cloud_giant>(kinds);
    kinds.add<ao_air_hammer_untracked>();
}

} // namespace nilo::air
