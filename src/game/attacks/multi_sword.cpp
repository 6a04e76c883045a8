// Multi-Sword Style: one sword for each stack circles behind the dreamer, and each repeats the dreamer's
// attacks a moment after the one before.

#include "game/attacks/families.h"
#include "game/attacks/stacking_buff.h"
#include "game/attacks/sword_shots.h"
#include "game/attacks/sword_swings.h"
#include "game/player/player.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr rt::vec2 orbit_radii{30, 100};
constexpr double orbit_setback = 60;
// Pixels a frame: after a turn the setback goes from -60 to 60 in 40 frames.
constexpr double orbit_swing_speed = 3;
constexpr double top_spin = 5; // Degrees a frame.
// Added for each frame of movement, so full spin takes about 500 of them; standing still sheds it
// in about 100.
constexpr double spin_up = 0.01;
constexpr double spin_down = 0.05;
constexpr double spacing_speed = 3;
constexpr double largest_tilt = 30;
constexpr double fade_step = 0.04;
constexpr int newcomer_depth = 600;

constexpr int first_hit_period = 40;
constexpr double resting_hit_period = 80;
// At the top spin of 5 the period is 80 - 10 * 5 = 30 frames.
constexpr double hit_period_per_spin = 10;

// The swords form a chain: each makes the next, holds its id and passes orders down to it. Only
// the first reads the dreamer's presses, and the others take their angle from it.
class circling_sword final : public stacking_buff {
public:
    static constexpr rt::kind class_kind{"pa_nor_swords_special", &stacking_buff::class_kind};

private:
    enum timer { swing_timer = 1, throw_timer, fade_out_timer, fade_in_timer };

    void on_create() override;
    void on_timer(int slot) override;
    void on_stacks_changed(int change) override;
    // Stacks are lost from the far end of the chain: at two stacks sword 3 is spent, while 1 and 2
    // stay.
    bool spent() const override { return buff_stacks < clone_number_; }
    void keep_up(pc_all_nilo& player) override;

    void add_sword();
    void fade_in();

    void circle(const pc_all_nilo& player);
    void take_place(const pc_all_nilo& player);
    /// Evenly spaced behind the first sword.
    double wanted_theta() const;

    void listen_to(const pc_all_nilo& player);
    /// Has it swing or throw after a delay, or after the one that it is waiting for already.
    void order(timer move, int delay);
    void begin(timer move);
    void animate_move();
    void release(const concept_shot& thrown);
    void rest();

    bool& queued(timer move) { return move == swing_timer ? combo_queued_ : charge_queued_; }
    bool throwing() const { return sprite == spr::pa_nor_swords_charge; }
    int press_frames() const { return arm_swing_frames(equipment()); }

    int clone_number_ = 1;                                ///< The stack that it stands for.
    rt::instance_id origin_inst_ = rt::instance_id::none; ///< The first sword.
    rt::instance_id clone_inst_ = rt::instance_id::none;  ///< The next.
    rt::instance_id proj_inst_ = rt::instance_id::none;   ///< What this move has thrown.

    // Never wrapped, so that followers can approach a target beyond a full turn without jumping
    // back.
    double theta_current_ = 0;
    double theta_separation_ = rt::full_turn;
    double accel_ = 0;
    double x_offset_ = 0;
    rt::vec2 player_was_at_;

    double charge_held_ = special_attack_at; ///< The swords charge by themselves.
    // One flag for each move, so further orders during a wait merge into a single repeat.
    bool combo_queued_ = false;
    bool charge_queued_ = false;
    std::optional<std::size_t> stage_; ///< Of the combo, while it swings.
    double anim_frame_ = 0;
};

void circling_sword::on_create() {
    stacking_buff::on_create();
    join_concept(concept_kind::swords, basic_damage(concept_kind::swords));
    rest();
    // The frame is set by hand in animate_move.
    image_speed = 0;
    alpha = 0;
    // Right for the first sword; add_sword overwrites it for later ones.
    origin_inst_ = id();
    x_offset_ = -orbit_setback * player_facing(world());
    if (const pc_all_nilo* player = player_of(world())) player_was_at_ = player->position();
    timers.arm(rehit_timer, first_hit_period);
    timers.arm(fade_in_timer, 1);
}

void circling_sword::on_timer(int slot) {
    switch (slot) {
    case rehit_timer:
        renew_hits();
        timers.arm(rehit_timer, rt::round_to_int(resting_hit_period - hit_period_per_spin * accel_));
        break;
    case swing_timer: begin(swing_timer); break;
    case throw_timer: begin(throw_timer); break;
    case fade_in_timer: fade_in(); break;
    default: stacking_buff::on_timer(slot);
    }
}

void circling_sword::fade_in() {
    alpha = std::min(alpha + fade_step, 1.0);
    if (alpha < 1) timers.arm(fade_in_timer, 1);
}

void circling_sword::on_stacks_changed(int change) {
    // With no stacks left the last spacing stays, which also avoids dividing by zero.
    if (buff_stacks > 0) theta_separation_ = rt::full_turn / static_cast<double>(buff_stacks);
    if (change < 0) {
        if (spent() && timers.idle(fade_out_timer)) fade_after(fade_out_timer, 1, fade_step);
    } else if (buff_stacks == clone_number_ + 1) {
        add_sword();
    } else if (buff_stacks == 1) {
        // Only the first sword is saved from fading; a later one is replaced.
        alpha = 1;
        timers.stop(fade_out_timer);
    }
}

void circling_sword::add_sword() {
    auto& next = world().create<circling_sword>(position(), newcomer_depth);
    next.buff_stacks = next.clone_number_ = buff_stacks;
    next.origin_inst_ = origin_inst_;
    next.accel_ = accel_;
    next.theta_separation_ = theta_separation_;
    next.x_offset_ = x_offset_;
    // The angle needs the number, origin and spacing set above, and take_place then needs the
    // angle and offset.
    next.theta_current_ = next.wanted_theta();
    if (const pc_all_nilo* player = player_of(world())) next.take_place(*player);
    // The newcomer shares what is left of this sword's decay countdown.
    next.timers.arm(decay_timer, timers[decay_timer]);
    clone_inst_ = next.id();
}

// Every sword turns by its own spin first; followers then close on their slot by up to 3 degrees.
// When a third sword joins, the second moves from 180 to 120 degrees behind the first, which takes
// about 20 frames.
void circling_sword::keep_up(pc_all_nilo& player) {
    circle(player);
    if (clone_number_ == 1)
        listen_to(player);
    else
        theta_current_ = rt::approach(theta_current_, wanted_theta(), spacing_speed);
    animate_move();
}

void circling_sword::circle(const pc_all_nilo& player) {
    const bool moved = std::exchange(player_was_at_, player.position()) != player.position();
    face_like(player);
    angle = rt::approach(angle, moved ? -largest_tilt * move_dir : 0, 1);
    x_offset_ = rt::approach(x_offset_, -orbit_setback * move_dir, orbit_swing_speed);
    // The sword changes sides of the dreamer every half turn, and the sides swap with the facing.
    depth = depth_beside_player((rt::mod(theta_current_, rt::full_turn) < rt::half_turn) == (move_dir > 0));
    take_place(player);

    if (!moved)
        accel_ = std::max(accel_ - spin_down, 0.0);
    else if (accel_ < top_spin)
        accel_ += spin_up;
    theta_current_ += accel_;
}

void circling_sword::take_place(const pc_all_nilo& player) {
    x = player.x + x_offset_ + rt::round(orbit_radii.x * rt::cos_degrees(theta_current_));
    y = player.y + rt::round(orbit_radii.y * rt::sin_degrees(theta_current_));
}

double circling_sword::wanted_theta() const {
    const auto* first = world().find<circling_sword>(origin_inst_);
    // Sword 3 of 3 aims 240 degrees past the first. If the first is gone, it keeps its own angle.
    return first ? first->theta_current_ + theta_separation_ * (clone_number_ - 1) : theta_current_;
}

void circling_sword::listen_to(const pc_all_nilo& player) {
    charge_held_ = std::min(charge_held_ + equipment().bonus_chargespeed, special_attack_at);
    // The arm's timer has counted down once by the end of the frame of a press.
    const int arm_frames_left = player.timers[pc_all_nilo::left_arm_timer];
    // True on a single frame of each press, so holding the arm out gives no second order.
    if (arm_frames_left != press_frames() - 1) return;
    // A press empties the charge whichever move it picks, and the sword moves when the arm's
    // remaining frames have run out.
    order(std::exchange(charge_held_, 0) >= charged_attack_at ? throw_timer : swing_timer, arm_frames_left);
}

void circling_sword::order(timer move, int delay) {
    if (timers.idle(move))
        timers.arm(move, delay);
    else
        queued(move) = true;
}

// A throw is never cut short: the move tries again each frame until it ends. A swing may interrupt
// a swing, which is how the combo advances; once the sword rests, the next swing starts at stage
// 0.
void circling_sword::begin(timer move) {
    if (throwing()) {
        timers.arm(move, 1);
        return;
    }
    if (move == swing_timer) {
        stage_ = stage_ ? (*stage_ + 1) % sword_combo_swings.size() : 0;
        play(sword_combo_swings[*stage_].sprite);
        play_sound(sword_combo_swings[*stage_].sound);
    } else {
        stage_.reset();
        play(spr::pa_nor_swords_charge);
        play_sound(snd::se_nor_swords_melee_1);
    }
    anim_frame_ = 0;
    // Forgetting the last shot lets this move throw even while that one still flies.
    proj_inst_ = rt::instance_id::none;

    // Passed on only once the move really starts, so a delay here carries down the chain. Sword 3
    // starts at least two press lengths after sword 1.
    if (auto* next = world().find<circling_sword>(clone_inst_)) next->order(move, press_frames());
    if (std::exchange(queued(move), false)) timers.arm(move, press_frames());
}

// A swing throws partway through, on its own beats, but the charged throw lets go only after its
// last beat. Release comes before rest, which changes the sprite that throwing() reads.
void circling_sword::animate_move() {
    if (throwing() && anim_frame_ < sword_throw_beats) {
        image_index = std::floor(anim_frame_);
    } else if (stage_ && anim_frame_ < sword_swing::beats_with_hold) {
        const sword_swing& swing = sword_combo_swings[*stage_];
        image_index = swing.pose_at(anim_frame_).frame;
        if (swing.throws_at(anim_frame_)) release(shots::air_cutter);
    } else {
        if (throwing()) release(shots::hypersonic_sword);
        rest();
        return;
    }
    // Attack speed sets the step, so beats can be fractional and some may be skipped.
    anim_frame_ += equipment().bonus_attackspeed;
}

void circling_sword::release(const concept_shot& thrown) {
    // The throwing beats may span several frames; while this move's shot lives, no second one is
    // made.
    if (world().find(proj_inst_)) return;
    auto& shot = world().create<projectile>(position() + ahead(sword_release), depth, thrown);
    shot.forgo_echo();
    proj_inst_ = shot.id();
}

void circling_sword::rest() {
    stage_.reset();
    play(spr::pa_nor_swords_special);
}

} // namespace

void add_multi_sword_style(rt::registry& kinds) {
    kinds.add<circling_sword>();
}

} // namespace nilo
