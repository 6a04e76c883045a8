// The light concept: photon shots that split into waves, sweeping lasers, and the Blessing of the Smiling
// Sun.

#include "game/attacks/families.h"
#include "game/attacks/light_shots.h"
#include "game/attacks/stacking_buff.h"
#include "game/attacks/trigger.h"
#include "game/families/enemy_families.h"
#include "game/player/player.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nilo {
namespace {

using rt::cos_degrees;
using rt::full_turn;
using rt::half_turn;
using rt::quarter_turn;
using rt::sin_degrees;

constexpr concept_kind light = concept_kind::light;
/// A beam's pictures and masks are this long at an x scale of 1.
constexpr double beam_unit = 20;

constexpr double degrees_per_radian = half_turn / std::numbers::pi;

/// Degrees from the first axis toward the second.
double angle_of(double forward, double up) {
    return std::atan2(up, forward) * degrees_per_radian;
}

/// Splits, once, into two waves that leave its present heading on either side.
class duality_shot final : public projectile {
public:
    using projectile::projectile;

private:
    static constexpr int split_timer = 2;
    static constexpr int split_after = 20;
    static constexpr double wave_turn = 45;

    void on_create() override {
        projectile::on_create();
        timers.arm(split_timer, split_after);
    }

    void on_timer(int slot) override {
        if (slot != split_timer) {
            projectile::on_timer(slot);
            return;
        }
        timers.stop(split_timer);
        for (const double turn : {-wave_turn, wave_turn})
            if (projectile* wave = launch(world(), shots::light_wave, position(), depth))
                wave->head(move_dir, path.move_angle + turn);
    }
};

/// Grows as it flies, and trails fainter, smaller copies of itself.
class spreading_wave final : public projectile {
public:
    using projectile::projectile;

private:
    static constexpr double growth = 0.04;
    static constexpr double copy_gap = 20;
    static constexpr double copy_shrink = 0.5;

    void on_create() override {
        projectile::on_create();
        scale = {0, 0};
    }

    void on_step() override {
        wave_scaling_ += growth;
        scale = {wave_scaling_ * move_dir, wave_scaling_};
        projectile::on_step();
    }

    void on_draw(rt::canvas& target) override {
        const double size = wave_scaling_;
        const int copies = rt::floor_to_int(2 * size);
        const double fading = rt::floor_to_int(2 * size + 1);
        for (int copy = 0; copy <= copies; ++copy) {
            const double shrunk = size - copy_shrink * copy;
            const rt::vec2 back =
                rt::vec2{-cos_degrees(angle), sin_degrees(angle)} * (copy_gap * copy * move_dir);
            target.sprite(sprite, image_index, position() + back,
                          {.scale = {shrunk * move_dir, shrunk},
                           .angle = angle,
                           .tint = tint,
                           .alpha = (1 - copy / fading) * alpha});
        }
    }

    double wave_scaling_ = 0;
};

/// Whatever shines as a beam: a near cap, a stretched body and a far cap facing back. Its x scale is its
/// length in beam units, signed by its facing, and its y scale its thickness. Spent, it grows thin as it
/// slides outward.
class beam : public projectile {
protected:
    using projectile::projectile;

    void on_timer(int slot) override {
        constexpr double thinning = 0.1;
        if (slot != life_timer) {
            projectile::on_timer(slot);
        } else if (scale.y > 0) {
            scale.y -= thinning;
            move_to(along(path.run_speed / beam_unit * move_dir));
            timers.arm(life_timer, 1);
        } else {
            destroy();
        }
    }

    /// The point `units` along the beam.
    rt::vec2 along(double units) const {
        return position() + rt::vec2{cos_degrees(angle), -sin_degrees(angle)} * (beam_unit * units);
    }

    void draw_beam(rt::canvas& target, double reach, double shown_alpha) const {
        const auto facing = static_cast<double>(move_dir);
        const rt::sprite_style cap{
            .scale = {facing, scale.y}, .angle = angle, .tint = tint, .alpha = shown_alpha};
        target.sprite(spr::pa_lig_light_level_2_start, image_index, position(), cap);
        rt::sprite_style body = cap;
        body.scale.x = reach - 2 * facing;
        target.sprite(spr::pa_lig_light_level_2_end, image_index, along(facing), body);
        rt::sprite_style far_cap = cap;
        far_cap.scale.x = -facing;
        target.sprite(spr::pa_lig_light_level_2_start, image_index, along(reach), far_cap);
    }
};

/// A beam anchored at one end that grows at the projectile speed and sweeps as the item's charged trajectory
/// says. Its x scale is its length in beam units, signed by the facing; its y scale is its thickness.
class laser final : public beam {
public:
    using beam::beam;

private:
    static constexpr double growth_per_speed = 0.05;
    static constexpr double first_reach = 2;
    static constexpr rt::vec2 pin_ahead{20, 0};
    static constexpr double turn_per_speed = 0.8; ///< Degrees a frame, when circling the dreamer.

    void on_create() override {
        beam::on_create();
        reach_ = first_reach;
        scale = {first_reach * move_dir, row().size};
    }

    void on_step() override {
        grow();
        if (in_its_prime() || path.motion_type == trajectory::arcing) sweep();
    }

    void on_draw(rt::canvas& target) override { draw_beam(target, scale.x, is_echo() ? alpha : 1); }

    static double cap_of(trajectory sweep) {
        switch (sweep) {
        case trajectory::arcing:
        case trajectory::homing: return 20;
        case trajectory::orbital: return 10;
        case trajectory::juggling:
        case trajectory::rebound: return 12;
        default: return 30;
        }
    }

    bool sweeps_ellipse() const {
        return path.motion_type == trajectory::juggling || path.motion_type == trajectory::rebound;
    }

    void grow() {
        reach_ = std::min(reach_ + growth_per_speed * path.run_speed, cap_of(path.motion_type));
        if (!sweeps_ellipse()) scale.x = reach_ * move_dir;
    }

    void sweep() {
        const pc_all_nilo* player = player_of(world());
        const double facing = move_dir;
        double& heading = path.move_angle;
        switch (path.motion_type) {
        case trajectory::arcing: {
            constexpr double arc = 150;
            if (swept_ >= arc) break;
            const double step = arc / full_life();
            swept_ += step;
            heading = rt::mod(full_turn + heading - step, full_turn);
            angle = (heading + quarter_turn) * facing;
            break;
        }
        case trajectory::orbital:
            if (player) pin_to(*player);
            heading = rt::mod(full_turn + heading - turn_per_speed * path.run_speed * facing, full_turn);
            angle = heading + quarter_turn * facing;
            break;
        case trajectory::wavy: {
            phase_ = rt::mod(phase_ + path.run_speed, full_turn);
            // The sway narrows as the beam grows, so that its tip sways about as far at any length.
            constexpr double tip_sway = 2;
            constexpr double phase_per_degree = 30;
            const double gain = std::asin(tip_sway / reach_) * degrees_per_radian / phase_per_degree;
            const double swing =
                phase_ <= half_turn ? phase_ - quarter_turn : half_turn + quarter_turn - phase_;
            angle = gain * (swing + heading) * facing;
            break;
        }
        case trajectory::homing: home(); break;
        case trajectory::juggling:
        case trajectory::rebound:
            if (player) pin_to(*player);
            trace_ellipse();
            break;
        default: break;
        }
    }

    void pin_to(const pc_all_nilo& player) {
        move_to(player.position() + ahead(pin_ahead) + rt::vec2{0, is_echo() ? echo_drop : 0});
    }

    void home() {
        constexpr double range = 300;
        constexpr double sharpest_turn = 5;
        const rt::instance* prey = world().nearest(position(), kickable_enemies);
        if (prey && gap_to(*prey) <= range) {
            const double wanted = angle_of(move_dir * (prey->x - x), y - prey->y);
            path.move_angle +=
                std::clamp(rt::angle_difference(wanted, path.move_angle), -sharpest_turn, sharpest_turn);
        }
        angle = path.move_angle * move_dir;
    }

    /// What the tip of a juggling or rebounding beam runs round, from its origin.
    struct ellipse {
        double half_width;
        double half_height;
        rt::vec2 centre; ///< Forward and up.
        double first_phase;
    };
    static constexpr ellipse juggling_loop{60, 80, {0, 160}, 270};
    static constexpr ellipse rebound_loop{100, 40, {140, 0}, 210};

    /// The tip runs round an ellipse: above the dreamer when juggling, ahead when rebounding. The beam
    /// reaches it when it can, and points at it always.
    void trace_ellipse() {
        const bool juggling = path.motion_type == trajectory::juggling;
        const ellipse& loop = juggling ? juggling_loop : rebound_loop;
        if (!path.launched) {
            phase_ = loop.first_phase;
            path.launched = true;
        }
        phase_ = rt::mod(phase_ + path.run_speed / path.move_factor, full_turn);
        const double across = cos_degrees(phase_);
        const double up = sin_degrees(phase_);
        const double radius =
            loop.half_width * loop.half_height / std::hypot(loop.half_height * across, loop.half_width * up);
        const double tip_forward = loop.centre.x + radius * across;
        const double tip_up = loop.centre.y + radius * up;

        const double facing = move_dir;
        const double tilt = facing * angle_of(tip_forward, tip_up);
        angle = tilt + path.move_angle * facing;
        double length = juggling ? tip_up / (beam_unit * sin_degrees(tilt))
                                 : facing * tip_forward / (beam_unit * cos_degrees(tilt));
        if (!(std::abs(length) <= reach_)) length = reach_ * facing;
        scale.x = length;
    }

    double reach_ = first_reach; ///< In beam units.
    double swept_ = 0;
    double phase_ = 0;
};

/// The sun's: it sits on the sun's rim for its life, as long as the stacks say, then thins out and flies off.
class sun_ray final : public beam {
public:
    using beam::beam;

    int buff_stacks = 0;
    double full_reach = 2; ///< Beam units at no stack.

    /// Takes the sun's stacks; the damage scales with them.
    void take_stacks(int stacks) {
        buff_stacks = stacks;
        redraw_damage();
        base_damage *= buff_stacks / stacks_for_full_damage;
    }

private:
    static constexpr double stacks_for_full_damage = 8;
    static constexpr double rim_per_scale = 15;
    static constexpr double growth = 0.5;
    static constexpr double flight_speed = 10;

    void on_create() override {
        beam::on_create();
        attached = true;
        // Its speed only sends it off when it is spent.
        path.run_speed = flight_speed;
        scale = {reach_ * move_dir, 1};
    }

    void on_step() override;

    void on_draw(rt::canvas& target) override { draw_beam(target, reach_ * move_dir, alpha * sun_alpha_); }

    void pass_on(projectile& echo) const override {
        beam::pass_on(echo);
        auto& ray = static_cast<sun_ray&>(echo);
        ray.full_reach = full_reach;
        ray.take_stacks(buff_stacks);
    }

    double reach_ = 2;
    double sun_alpha_ = 1;
};

/// The Blessing of the Smiling Sun: it roams about the dreamer, grows with each stack, and fires a ray into
/// the next of eight fixed sectors every few frames.
class smiling_sun final : public roaming_buff {
public:
    static constexpr rt::kind class_kind{"pa_lig_light_special", &stacking_buff::class_kind};

private:
    enum timer { ray_timer = 1, fade_timer };

    static constexpr int hit_period = 30;
    static constexpr int ray_period = 8;
    static constexpr int ray_depth = attack_depth + 10;
    static constexpr double fresh_size = 1.5;
    static constexpr double size_per_stack = 0.5;
    static constexpr double damage_per_stack = 5;
    static constexpr damage_rule fresh_damage{11, 15};
    static constexpr double fade_step = 0.04;

    struct sector {
        int facing;
        int up; ///< 1 upward, -1 downward.
        bool steep;
        double reach;
    };
    static constexpr std::array<sector, 8> sectors{{
        {1, 1, false, 3},
        {-1, 1, false, 2},
        {-1, -1, false, 3},
        {1, -1, false, 2},
        {1, 1, true, 2},
        {-1, 1, true, 3},
        {-1, -1, true, 2},
        {1, -1, true, 3},
    }};

    void on_create() override {
        roaming_buff::on_create();
        sprite = spr::pa_lig_light_special;
        scale = {fresh_size, fresh_size};
        join_concept(light, fresh_damage);
        hit_every(hit_period);
        timers.arm(ray_timer, 1);
    }

    void on_stacks_changed(int change) override {
        const double size = fresh_size + size_per_stack * buff_stacks;
        scale = {size, size};
        const double more = damage_per_stack * (buff_stacks - 1);
        join_concept(light, {fresh_damage.least + more, fresh_damage.most + more});
        if (change > 0 && timers.running(fade_timer)) {
            timers.stop(fade_timer);
            alpha = 1;
        } else if (spent() && !timers.running(fade_timer)) {
            fade_after(fade_timer, 1, fade_step);
        }
    }

    void on_timer(int slot) override {
        if (slot == ray_timer)
            fire_ray();
        else
            roaming_buff::on_timer(slot);
    }

    void on_begin_step() override {
        roaming_buff::on_begin_step();
        angle = 0;
    }

    void fire_ray() {
        sector_ = (sector_ + 1) % sectors.size();
        const sector& into = sectors[sector_];
        if (projectile* made = launch(world(), shots::sun_ray, position(), ray_depth)) {
            auto& ray = *static_cast<sun_ray*>(made);
            const int least = into.steep ? 50 : 5;
            const int most = into.steep ? 85 : 40;
            ray.head(into.facing, into.up * random().integer(least, most));
            ray.scale.x = 2 * into.facing;
            ray.full_reach = into.reach;
            ray.take_stacks(buff_stacks);
        }
        timers.arm(ray_timer, ray_period);
    }

    std::size_t sector_ = 0;
};

void sun_ray::on_step() {
    const smiling_sun* sun = world().first<smiling_sun>();
    if (!sun) {
        cut_life();
        return;
    }
    sun_alpha_ = sun->alpha;
    if (in_its_prime())
        move_to(sun->position() +
                rt::vec2{cos_degrees(path.move_angle) * move_dir, -sin_degrees(path.move_angle)} *
                    (rim_per_scale * sun->scale.y));
    if (buff_stacks != sun->buff_stacks) take_stacks(sun->buff_stacks);
    reach_ = rt::approach(reach_, full_reach + buff_stacks, growth);
    scale.x = reach_ * move_dir;
}

void shine(const trigger& fired) {
    throw_fan(fired.world(), fired.refined() ? shots::duality_of_light : shots::photon_shot,
              {.count = fired.total_proj(),
               .spread = fired.equipment().concept_basicspread,
               .origin = fired.position()});
}

void beam(const trigger& fired) {
    constexpr double reach = 30;
    throw_fan(fired.world(), fired.refined() ? shots::laser_beam : shots::laser_ray,
              {.count = fired.total_proj(),
               .spread = fired.equipment().concept_chargedspread,
               .origin = fired.position(),
               .reach = reach});
}

constexpr std::array<trigger_row, 2> triggers{{
    {{"pa_lig_light_basic", &pa_parent::class_kind}, light, 0, shine},
    {{"pa_lig_light_charge", &pa_parent::class_kind}, light, 6, beam},
}};

template <class T>
std::unique_ptr<projectile> make_as(const concept_shot& row, shot_role part) {
    return std::make_unique<T>(row, part);
}

} // namespace

std::unique_ptr<projectile> make_duality(const concept_shot& row, shot_role part) {
    return make_as<duality_shot>(row, part);
}
std::unique_ptr<projectile> make_light_wave(const concept_shot& row, shot_role part) {
    return make_as<spreading_wave>(row, part);
}
std::unique_ptr<projectile> make_laser(const concept_shot& row, shot_role part) {
    return make_as<laser>(row, part);
}
std::unique_ptr<projectile> make_sun_ray(const concept_shot& row, shot_role part) {
    return make_as<sun_ray>(row, part);
}

void add_light_attacks(rt::registry& kinds) {
    kinds.add_rows<trigger>(triggers);
    kinds.add<smiling_sun>();
}

} // namespace nilo
