/*
 * Makes and runs the two funnels that hang from the head: the one of the suction and the big one
 * that wraps around him. The shared base keeps the funnel and its looping wind at the head and
 * hands each attack step after `tornado_step` to `blow`, where the funnel fades, widens or starts
 * to hurt by step number. `die_down` is one step of the fading, so it is called repeatedly until
 * the removal timer ends the funnel.
 */
#include "game/enemies/air/boss/anatomy.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/air/boss/parts.h"
#include "game/enemies/boss/boss_part.h"
#include "ids/art_air_boss.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <optional>

namespace nilo::air {
namespace {

/// A funnel that hangs under the head, howls, and lets attacks through.
class whirlwind : public boss_part {
protected:
    // Starts unseen; `blow` brings it in.
    explicit whirlwind(const enemy_row& row) : boss_part(row) { alpha = 0; }

    /// The y that it hangs from.
    virtual double anchor(const boss_head& head) const = 0;
    /// Once for every step of its attack.
    virtual void blow(int step) = 0;
    virtual void die_down() = 0;

    void end_after(int frames) {
        // Only the first call sets the time. `die_down` comes here every step, and rearming each
        // time would keep putting the end off.
        if (timers.idle(removal_timer)) remove_after(frames);
    }

private:
    void set_up() override {
        aud_emitter_.emplace(world().sound(), position(), data().volume.vol_se);
        aud_emitter_->play(snd::se_air_wind, {.loop = true});
    }

    void serve(boss_head& head) override {
        move_to({rt::round(head.x), rt::round(anchor(head)) + mouth_drop});
        aud_emitter_->move_to(position());
        steps_.catch_up(head, [this](int step) {
            // The funnel is made during `tornado_step` itself, so its own steps begin with the one
            // after.
            if (step > tornado_step) blow(step);
        });
    }

    void stand_by(boss_head& head) override {
        // Of all that can hold the boss, only freezing makes the funnel fade; otherwise it hangs
        // where it is.
        if (head.frozen) die_down();
    }

    // A looped sound does not end by itself, so the emitter has to go with the funnel.
    void on_clean_up() override { aud_emitter_.reset(); }

    step_reader steps_;
    std::optional<rt::emitter> aud_emitter_;
};

/// What he breathes in. It hurts from first to last.
class ao_air_boss_tornado final : public whirlwind {
public:
    static constexpr rt::kind class_kind{"ao_air_boss_tornado", &damaging_enemies};
    static constexpr int usual_depth = 800;

    ao_air_boss_tornado() : whirlwind(looks) {}

private:
    static constexpr enemy_row looks = boss_part_row({.sprite = spr::ao_air_boss_tornado}, hits::none);
    static constexpr int fading_step = 230;
    static constexpr int fade_frames = 15;
    static constexpr double fade = 0.04;
    // Reached in 0.6 / 0.04 = 15 steps, and lost again in as many, which is what `fade_frames`
    // allows. Change the three together.
    static constexpr double opacity = 0.6;

    double anchor(const boss_head& head) const override { return head.y; }

    void blow(int step) override {
        if (step >= fading_step) return die_down();
        alpha = std::min(alpha + fade, opacity);
    }

    void die_down() override {
        alpha = std::max(alpha - fade, 0.0);
        end_after(fade_frames);
    }
};

/// Grows around the whole head, and hurts only while it is at its full size.
class ao_air_boss_bigtornado final : public whirlwind {
public:
    static constexpr rt::kind class_kind{"ao_air_boss_bigtornado", &damaging_enemies};
    static constexpr int usual_depth = 280;

    ao_air_boss_bigtornado() : whirlwind(looks) { scale = {thinnest, height}; }

private:
    static constexpr enemy_row looks =
        boss_part_row({.sprite = spr::ao_air_boss_bigtornado, .arms = {.harmful = false}}, hits::none);
    static constexpr int growing_step = 120;
    static constexpr int raging_step = 180;
    static constexpr int fading_step = 420;
    static constexpr int fade_frames = 60;
    static constexpr double fade = 0.01334;
    static constexpr double opacity = 0.8;
    // Scales.
    static constexpr double height = 2;
    static constexpr double thinnest = 0.8;
    static constexpr double grown = 2;
    static constexpr double widest = 2.4;
    // Steps 120 to 179 add 60 * 0.02 = 1.2, which takes the width from 0.8 to 2 just before the
    // raging step. The opacity gets to 0.8 in the same 60 steps.
    static constexpr double swell = 0.02;

    double anchor(const boss_head& head) const override {
        // Hangs from the resting line, since the head itself circles up and down during this
        // attack. The cast holds because `raise_big_tornado` accepts no other kind of head.
        return static_cast<const ao_air_boss_head&>(head).resting_line();
    }

    void blow(int step) override {
        if (step >= fading_step) {
            die_down();
        } else if (step > raging_step) {
            scale.x = rt::approach(scale.x, pulse_target_, swell);
            // Swings between 2 and 2.4, 20 steps each way. The comparison is exact, so it relies
            // on `approach` landing on the target itself.
            if (scale.x == pulse_target_) pulse_target_ = pulse_target_ == widest ? grown : widest;
        } else if (step == raging_step) {
            // Rolled once, at step 180; the damage then stands until `die_down` clears it from
            // step 420 on, or sooner if the head is frozen.
            roll_touch_damage();
        } else if (step >= growing_step) {
            alpha = std::min(alpha + fade, opacity);
            scale.x = std::min(scale.x + swell, grown);
        }
    }

    void die_down() override {
        player_damage = 0;
        alpha = std::max(alpha - fade, 0.0);
        scale.x = std::max(scale.x - swell, thinnest);
        end_after(fade_frames);
    }

    double pulse_target_ = widest;
};

template <class Whirlwind>
void call_up(const boss_head& head) {
    head.world().create<Whirlwind>({head.x, head.y + mouth_drop}, Whirlwind::usual_depth).boss_inst =
        head.id();
}

} // namespace

void release_tornado(const ao_air_boss_head& head) {
    call_up<ao_air_boss_tornado>(head);
}

void raise_big_tornado(const ao_air_boss_head& head) {
    call_up<ao_air_boss_bigtornado>(head);
}

void register_boss_tornadoes(rt::registry& kinds) {
    kinds.add<ao_air_boss_tornado, ao_air_boss_bigtornado>();
}

} // namespace nilo::air
