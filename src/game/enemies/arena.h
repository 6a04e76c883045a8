#pragma once

#include "game/enemies/enemy.h"
#include "runtime/particles.h"

#include <span>

namespace nilo {

struct enemy_trio;

/// A straight run of blockades, in the room's coordinates.
struct arena_barrier {
    const rt::kind* blockade;
    rt::vec2 from;
    rt::vec2 step;
    int cells;
};

struct wave_member {
    const enemy_trio* who;
    rt::vec2 at; ///< In the room.
    int depth;
};

struct arena_row {
    enemy_row looks;        ///< Made with `arena_object_row`.
    arena_barrier way_on;   ///< Shut from the start.
    arena_barrier way_back; ///< Shut by the first stroke.
    std::span<const wave_member> wave;
    rt::sound_id ring; ///< Of every stroke, if the row's `hurt_snd` does not ring it already,
    int ring_frames;   ///< which lasts this long.
    rt::sound_id battle_music;
    rt::sound_id level_music;
    rt::vec2 checkpoint;   ///< From the object.
    rt::vec2 smoke_source; ///< Likewise.
    double slowest_smoke;
    double fastest_smoke;
};

constexpr enemy_row arena_object_row(rt::sprite_id sprite) {
    return {.sprite = sprite,
            .scaling = scaling::unscaled,
            .cr_value = 0,
            .hp_base = 1,
            .box = {-48, 15, -16, 15},
            .arms = {.harmful = false},
            .wakes = waking::by_own_rule,
            .hits = hits::bell,
            .experience = false,
            .item_drops = false,
            .hurt_snd = {},
            .bar = no_bar};
}

/// A dark, smoking thing that bars the way until it has been struck and the wave that it calls is beaten.
/// It stays won for the rest of the run.
class arena : public enemy {
protected:
    /// The row must be a constant.
    explicit arena(const arena_row& row) : enemy(row.looks), arena_(row) {}

    virtual void give_reward() {}

    void set_up() override;
    void on_hit(const attack& blow) override;

private:
    enum class stage { sealed, battle, won };

    void on_step() final;
    void on_draw(rt::canvas& target) final;

    void lay(const arena_barrier& barrier) const;
    void plant_checkpoint() const;
    void begin_battle();
    void win();
    void smoke() const;
    void light_up();

    const arena_row& arena_;
    stage stage_ = stage::sealed;
    rt::particle_system* smoke_ = nullptr;
    double anim_radius_ = 0; ///< Of the ring that the first stroke sends out.
    double anim_alpha_ = 0.4;
};

} // namespace nilo
