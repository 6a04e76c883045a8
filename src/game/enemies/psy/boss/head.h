#pragma once

#include "game/enemies/boss/attack_bag.h"
#include "game/enemies/boss/boss_head.h"
#include "game/enemies/psy/boss/anchor_grid.h"
#include "game/enemies/psy/boss/puppet.h"
#include "runtime/particles.h"

#include <span>

namespace nilo::psy {

/// The One That Howls: a huge dog's head and torso that hovers at the points of an `anchor_grid`, calls up
/// servants and tentacles, and bites whoever touches it while it growls. It moves on after every tenth of
/// its hit points lost. Its attacks are in attacks.cpp.
class ao_psy_boss_head final : public boss_head {
public:
    static constexpr rt::kind class_kind{"ao_psy_boss_head", &large_enemies};

    enum attack { woof, howl, cry, growl, pant };
    static constexpr double full_size = 7;
    static constexpr double hidden_size = 2;
    // Steps that both its cues and its posture go by.
    static constexpr int bite_until = 480; ///< Of the growl: it guards, and bites, no longer.
    static constexpr int bite_over = 330;  ///< Of the growl: a bite lets go.
    static constexpr int pant_over = 220;  ///< Of the pant: it pants no longer.

    explicit ao_psy_boss_head(const anchor_grid& grid);

    /// Damage since it last moved on, up to a tenth of its hit points: a full tenth sends it on.
    double damage_threshold = 0;
    rt::vec2 target{}; ///< The grid point that it holds, or flies to.
    double target_angle = 0;
    bool moving = true; ///< A flight is due or under way.
    bool boss_guard = false;
    bool boss_death = false; ///< Shrunk away, and sinking.

    const puppet& posture() const { return puppet_; }
    double size() const { return scale.y; }

    /// Sets up one attack, as the pick does.
    void perform(int chosen);

private:
    enum timer { bob_timer = 0, motion_timer = voice_timer, sway_timer = 3, jaw_timer = 4 };

    void set_up() override;
    void on_begin_step() override;
    void on_own_timer(int slot) override;
    void on_wounded(double damage) override;
    void on_death() override;
    void on_clean_up() override;
    void draw_body(rt::canvas& target) override;

    void wait_out_pause();
    void move();
    void start_relocation();
    void fly();
    void resize(double to);
    /// Puffs of smoke behind it, thickest while it is small.
    void smoke() const;
    void schedule_relocation();
    void pick();
    void sink();
    void sway();

    // attacks.cpp
    void play_step();
    void swing_arms();
    void run_cue(int what, double value);
    void snap_jaw(double speed);
    void bite();
    void send_servants();
    void send_ring();
    void send_swiper(rt::vec2 around, double reach);

    const anchor_grid& grid_;
    attack_bag attacks_;
    puppet puppet_;
    rt::particle_system* smoke_ = nullptr;
};

/// How long each attack lasts.
int attack_frames(int chosen);

} // namespace nilo::psy
