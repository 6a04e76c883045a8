#pragma once

#include "game/enemies/air/boss/face.h"
#include "game/enemies/boss/attack_bag.h"
#include "game/enemies/boss/boss_head.h"

namespace nilo {
class pc_all_nilo;
}

namespace nilo::air {

/// Zevu Vorar Orari, the cloud clown. The head itself is harmless: it only brings the hands, thunder clouds
/// and tornadoes to where the dreamer is. How it moves is in head_motion.cpp.
class ao_air_boss_head final : public boss_head {
public:
    static constexpr rt::kind class_kind{"ao_air_boss_head", &large_enemies};

    ao_air_boss_head();

    /// The height that it bobs about.
    double resting_line() const { return origin_.y; }

    void begin_fight() override;
    /// Starts one of the `boss_move`s.
    void perform(int move);

private:
    enum timer { eye_timer = 0 };

    void set_up() override;
    void on_begin_step() override;
    void on_own_timer(int slot) override;
    void on_death() override;
    void draw_body(rt::canvas& target) override { face_.draw(target, position()); }

    void wait_out_pause();
    void gloat();
    void laugh();
    /// Plays the suction's rows: it breathes in, lets the tornado go, and runs out of breath.
    void cue_suction(const pc_all_nilo& player);
    void breathe_in(const pc_all_nilo& player);
    void let_tornado_go(const pc_all_nilo& player);
    void run_out_of_breath(const pc_all_nilo& player);
    bool inhaling() const;

    void rise();
    void sink();
    void fight(const pc_all_nilo& player);
    void stalk(const pc_all_nilo& player);
    void track(double target_x);
    void patrol(double& place, double margin, bool rightward);
    void bob();
    void whirl();
    void begin_whirl();
    void set_off(int direction);

    clown_face face_;
    attack_bag attacks_;

    rt::vec2 origin_;         ///< The middle of its whirl across, and of its bob up and down.
    double head_yoffset_ = 0; ///< How far the bob has lifted it.
    double run_current_ = 0;  ///< `run_speed`, before it is cut to whole pixels.
    int dir_x_ = 1;           ///< 0 is halted.
    int dir_y_ = -1;
    int suction_dir_ = 1; ///< Toward the middle of the room.
    double big_angle_ = 0;
    double big_speed_ = 0;

    int boss_laugh_ = 0;   ///< Ticks so far; 0 between laughs.
    double player_hp_ = 0; ///< What it last laughed at.
};

} // namespace nilo::air
