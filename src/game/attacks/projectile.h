#pragma once

#include "game/attacks/attack.h"
#include "game/attacks/flight.h"

#include <memory>

namespace nilo {

struct concept_shot;
class projectile;

enum class shot_role { source, echo };

/// Makes the shot of a row that has hooks of its own.
using projectile_maker = std::unique_ptr<projectile> (*)(const concept_shot& row, shot_role part);

struct concept_shot {
    rt::kind kind;
    rt::kind echo_kind;
    concept_kind family;
    bool charged = false; ///< Takes the charged motion and, without its own, the charged damage.

    /// Without one it deals its family's basic or charged damage.
    std::optional<damage_rule> damage;
    bool knocks_back = charged;
    bool steals = charged; ///< Gives back what the equipped item says.
    bool echo_steals = steals;
    bool credits = true;       ///< A kill gives its concept a point of experience.
    bool meows_always = false; ///< Of a cat: every one meows as it leaves, not now and then.

    double speed = 0;
    int life = 0; ///< Frames until it starts to fade.
    int echo_life = life;
    bool life_grows = true; ///< The equipped item's projectile duration lengthens it.
    int loop_frames = 0;    ///< How long a juggling or rebound loop takes, while it can still grow.
    int echo_loop_frames = loop_frames;
    int hit_period = 60; ///< It can hit the same enemy again this often; at 0 only once.

    rt::sprite_id sprite{};
    rt::sprite_id echo_sprite = sprite;
    double size = 1;
    bool mirrored = true; ///< When flying left.
    bool upright = false; ///< Never turned, whatever its heading.
    double alpha = 1;
    double fade_step = 0.04;
    double echo_fade_step = fade_step;
    std::optional<trajectory> path; ///< Always flies so, whatever the item says.
    rt::vec2 start{};               ///< From where it is made, facing right.
    rt::sound_id sound{};           ///< Once, as it leaves.
    rt::sound_id whirring{};        ///< Looped along with it, unless that sound is playing already.

    /// For a shot that does more than fly: its class.
    projectile_maker make = nullptr;
    projectile_maker echo_make = make;
};

/// Whatever a concept throws, or the black echo that the Elemental Eclipse casts of it.
class projectile : public attack {
public:
    using role = shot_role;

    /// The row must be a constant.
    explicit projectile(const concept_shot& row, role part = role::source);

    flight path;

    /// Heads it `degrees` above straight ahead.
    void aim(double degrees);
    /// Turns it to fly `facing`, `degrees` above straight ahead.
    void head(int facing, double degrees);
    void forgo_echo() { timers.stop(eclipse_timer); }

    const concept_shot& row() const { return row_; }
    bool is_echo() const { return path.echo; }

protected:
    enum timer { life_timer = 1, eclipse_timer = 10 };

    void on_create() override;
    void on_timer(int slot) override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;
    void on_kill_credit() override;
    void on_clean_up() override {
        whirring_.reset();
        attack::on_clean_up();
    }

    /// What an echo takes over from its source, once its own create has run.
    virtual void pass_on(projectile& echo) const;
    /// While it still flies its full life.
    bool in_its_prime() const { return timers[life_timer] > 1; }
    /// Brings the fade forward to the next frame.
    void cut_life() {
        if (in_its_prime()) timers.arm(life_timer, 1);
    }
    int full_life() const;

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
    /// Off, only the start points and the tilt are spread, and all fly straight ahead; each then starts out
    /// along its tilt.
    bool steers = true;
};

/// Makes the shot of a row, with whatever class the row names. Null if it couldn't be made.
projectile* launch(rt::world& world, const concept_shot& thrown, rt::vec2 at, int depth = attack_depth);
void throw_fan(rt::world& world, const concept_shot& thrown, const projectile_fan& fan);

} // namespace nilo
