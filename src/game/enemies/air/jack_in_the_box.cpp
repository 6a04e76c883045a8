/*
 * Runs a box that opens at random intervals, and the bouncing spring it lets out. A timer takes
 * the box from closed to opened, and the ends of its animations take it on to closing and back to
 * closed. It can be hurt from the opening until it is fully closed again. The spring, once
 * created, bounces in its own steps while timers move it sideways, mirror it and end its life.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/lobbed.h"
#include "ids/art_air_enemies.h"

namespace nilo::air {
namespace {

// The held entries refer to timers by number: 0 is life and 3 is flip in the enum below, so
// renumbering one means changing the other.
constexpr enemy_row spring_row =
    zone_row(zone, projectile_row({.sprite = spr::ao_air_spring,
                                   .box = {-24, 30, -10, 10},
                                   .held = {{{.slot = 0, .above = 1}, {.slot = 3, .above = 1}}},
                                   .tinted = false}));

/// Bounces off toward the side where the dreamer stood, and never turns back.
class ao_air_spring_untracked final : public lobbed {
public:
    static constexpr rt::kind class_kind{"ao_air_spring_untracked", &damaging_enemies};

    ao_air_spring_untracked() : lobbed(spring_row) {}

private:
    enum slot { life = 0, step_left = 1, step_right = 2, flip = 3 };

    static constexpr arc bounce{.launch = -12, .gravity = 0.5};
    static constexpr double step_length = 6;
    static constexpr int step_frames = 2;
    // If nothing holds its timers, a spring flips at frames 48, 96, 144 and 192 before its life
    // ends at 198.
    static constexpr int flip_frames = 48;
    static constexpr int life_frames = 198;

    void set_up() override {
        run_speed = step_length * side_of_player();
        jump_speed = bounce.launch;
        face(-side_of_player()); // It is drawn looking left.
        timers.arm(life, life_frames);
        timers.arm(flip, flip_frames);
    }

    void act() override {
        if (!follow_arc(bounce)) rebound();
        const slot step = run_speed < 0 ? step_left : step_right;
        // Armed only when idle. Arming it on every step would keep pushing the sideways move back,
        // and it would never come.
        if (timers.idle(step)) timers.arm(step, step_frames);
        fade_with(life);
    }

    void rebound() {
        jump_speed = bounce.launch;
        // Lifts the spring off the surface it has just met, so the new arc does not begin in
        // contact with it.
        y -= 1;
        image_index = 0;
        sound_off_once(snd::se_air_spring);
    }

    void on_own_timer(int fired) override {
        switch (fired) {
        case life: destroy(); break;
        case flip:
            face(-facing());
            timers.arm(flip, flip_frames);
            break;
        default: step_sideways(); break;
        }
    }
};

constexpr int shortest_wait = 48;
constexpr int longest_wait = 192;
constexpr rt::vec2 spring_offset{0, -28};

constexpr enemy_row jack_row = zone_row(zone, {.sprite = spr::ao_air_jackinthebox_closed,
                                               .cr_value = 1,
                                               .hp_base = 20,
                                               .box = {-16, 15, -16, 15},
                                               .hits = {.wakes = false},
                                               .drop_lift = 32,
                                               .corpse_spr = spr::ao_air_jackinthebox_corpse});

/// A toy box that can only be hurt while it is open to let out a spring. Its sprite is its state.
class jack_in_the_box final : public enemy {
public:
    explicit jack_in_the_box(const enemy_variant& variant) : enemy(jack_row, variant) {}

private:
    enum slot { opening = 0 };

    void wind_up() { timers.arm(opening, random().integer(shortest_wait, longest_wait)); }

    void set_up() override {
        invulnerable = true;
        wind_up();
    }

    void on_own_timer(int /*opening*/) override {
        // Re-armed before the check, so a firing that finds the box inactive or not yet closed is
        // merely skipped and the cycle goes on.
        wind_up();
        if (!active() || sprite != spr::ao_air_jackinthebox_closed) return;
        invulnerable = false;
        play(spr::ao_air_jackinthebox_opened);
    }

    void on_animation_end() override {
        if (sprite == spr::ao_air_jackinthebox_opened) {
            play(spr::ao_air_jackinthebox_closing);
            // A box beaten while open still plays its closing animation, but lets out no spring. A
            // living one passes its frozen state on to the spring.
            if (hp_current > 0)
                world().create<ao_air_spring_untracked>(position() + spring_offset, projectile_depth).frozen =
                    frozen;
        } else if (sprite == spr::ao_air_jackinthebox_closing) {
            invulnerable = true;
            play(spr::ao_air_jackinthebox_closed);
            face(-facing());
        }
    }
};

} // namespace

void register_jacks_in_the_box(rt::registry& kinds) {
    jacks_in_the_box.add_to<jack_in_the_box>(kinds);
    kinds.add<ao_air_spring_untracked>();
}

} // namespace nilo::air
