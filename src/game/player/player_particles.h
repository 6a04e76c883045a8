#pragma once

#include "game/player/form.h"
#include "runtime/particles.h"

namespace nilo {

class pc_all_nilo;

/// The dust and sparkles around the dreamer. Offsets are measured from the dreamer's position.
class player_particles {
public:
    enum class layer { behind, front };
    static constexpr int behind_depth = 500;
    static constexpr int front_depth = 300;

    explicit player_particles(const pc_all_nilo& owner) : owner_(owner) {}
    void attach(rt::particle_system& behind, rt::particle_system& front) { systems_ = {&behind, &front}; }

    void dust(layer where, rt::vec2 offset);
    void sparkle(layer where, rt::vec2 offset, std::optional<rt::colour> tint = {});
    void burst(const dust_burst& puff);
    /// The glitter of healing, to be called every frame while it lasts.
    void glitter(std::optional<rt::colour> tint = {});
    /// The dust that a wall slide, a fast rise or a dash leaves in this frame.
    void trail();

    void clear();
    /// Frozen particles neither move nor show.
    void set_frozen(bool frozen);
    /// Moves every live particle.
    void shift(rt::vec2 by);

private:
    void emit(layer where, rt::vec2 offset, const rt::particle_type& type, std::optional<rt::colour> tint);

    const pc_all_nilo& owner_;
    std::array<rt::particle_system*, 2> systems_{};
};

} // namespace nilo
