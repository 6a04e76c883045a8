#pragma once

#include "game/attacks/attack.h"
#include "game/attacks/flight.h"

namespace nilo {

struct concept_shot {
    rt::kind kind;
    rt::kind echo_kind;
    concept_kind family;
    bool charged = false; ///< Has the charged damage, style, knockback and steal.

    double speed = 0;
    int life = 0;        ///< Frames until it starts to fade.
    int loop_frames = 0; ///< How long a juggling or rebound loop takes, while it can still grow.
    int echo_loop_frames = 0;
    int hit_period = 60; ///< It can hit the same enemy again this often.

    rt::sprite_id sprite{};
    double size = 1;
    bool mirrored = true; ///< When flying left.
    double alpha = 1;
    double fade_step = 0.04;
    rt::vec2 start{};        ///< From where it is made, facing right.
    rt::sound_id sound{};    ///< Once, as it leaves.
    rt::sound_id whirring{}; ///< Looped along with it, unless that sound is playing already.
};

/// Whatever a concept throws, or the black echo that the Elemental Eclipse casts of it.
class projectile : public attack {
public:
    enum class role { source, echo };

    /// The row must be a constant.
    explicit projectile(const concept_shot& row, role part = role::source);

    flight path;

    /// Heads it `degrees` above straight ahead.
    void aim(double degrees);
    void forgo_echo() { timers.stop(eclipse_timer); }

protected:
    enum timer { life_timer = 1, eclipse_timer = 10 };

    void on_create() override;
    void on_timer(int slot) override;
    void on_step() override;
    void on_kill_credit() override;
    void on_clean_up() override { whirring_.reset(); }

private:
    void set_up_hits();
    void set_up_flight();
    void appear_as_source();
    void roll_eclipse();

    const concept_shot& row_;
    std::optional<rt::emitter> whirring_;
};

/// Several projectiles at once, spread evenly about the dreamer's facing.
struct projectile_fan {
    int count = 1;
    double spread = 0; ///< Degrees between neighbours.
    rt::vec2 origin{};
    int depth = attack_depth;
    double reach = 0; ///< If set, each starts this far out along its heading.
};

void throw_fan(rt::world& world, const concept_shot& thrown, const projectile_fan& fan);

} // namespace nilo
