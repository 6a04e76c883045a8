#pragma once

#include "game/thoughts/spell.h"

// The stars and meteors that thoughts send flying.
namespace nilo {

struct flight_plan;

/// Gathers speed along a straight line, and fades at the end of its life.
class flying_spell : public spell {
protected:
    flying_spell(const rt::kind& own_kind, const flight_plan& plan, double heading);

    void on_create() override;
    void on_end_step() override;
    /// A star with two streaks behind it.
    void on_draw(rt::canvas& target) override;

    void head_toward(double heading) { angle = move_angle = heading; }

    double move_angle;
    double fire_trail; ///< The length of the streaks.

private:
    const flight_plan& plan_;
    double run_speed_ = 0;
    double run_max_ = 0;
};

/// Flies off in any direction.
class pa_tho_supernovastar_projectile final : public flying_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_supernovastar_projectile", &attack::class_kind};

    pa_tho_supernovastar_projectile();

private:
    void on_create() override;
};

/// Falls at a slant, and hits whatever it passes through again and again.
class pa_tho_meteorstorm_projectile final : public flying_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_meteorstorm_projectile", &attack::class_kind};

    explicit pa_tho_meteorstorm_projectile(int facing = 1);

private:
    void on_create() override;
    void on_draw(rt::canvas& target) override;
};

inline constexpr double down_and_right = 315;

/// Follows a drop kick down. Equipment can add smaller stars behind it.
class pa_tho_shootingstar final : public flying_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_shootingstar", &attack::class_kind};

    explicit pa_tho_shootingstar(double heading = down_and_right);

private:
    void on_create() override;
    void on_timer(int fired) override;
    void on_carried(rt::vec2 shift) override { origin_ += shift; }

    rt::vec2 origin_;
    int proj_bonus_ = 0;
};

class pa_tho_shootingbonus final : public flying_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_shootingbonus", &attack::class_kind};

    explicit pa_tho_shootingbonus(double heading = down_and_right);
};

} // namespace nilo
