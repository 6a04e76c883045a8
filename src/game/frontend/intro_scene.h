#pragma once

#include "game/frontend/title_view.h"
#include "runtime/particles.h"

namespace nilo {

/// What the particles of one stream look like.
struct stream_look {
    rt::sprite_id shape;
    std::array<rt::colour, 3> colours;

    void apply_to(rt::particle_type& type) const;
};

/// A star made of particles: one of the three gods, or their heir.
struct star_stream {
    rt::vec2 origin;
    rt::particle_type type;
    stream_look look;
    double count = 1; ///< Its strength: the particles of one frame.

    /// Degrees, and frames.
    void aim(double from, double to);
    void set_life(int shortest, int longest);
};

/// The sky in which the legend plays. The script moves it; a new one is the opening picture.
struct intro_scene {
    intro_scene();

    std::array<star_stream, 3> gods;
    star_stream heir;
    double heir_drift = 0;   ///< Sideways, in pixels a frame.
    rt::particle_type deeds; ///< What pours from a god whose deed is being told.

    double scene_moon = 1;   ///< The moon's scale, which the dreamer shares.
    double scene_offset = 0; ///< How far the sky has scrolled down.
    double scene_accel = 0;  ///< Its speed.

    /// One frame of the dreamer's floating.
    void bob();

    void draw_sky(rt::canvas& target) const;
    void draw_moon(rt::canvas& target) const;
    void draw_dreamer(rt::canvas& target) const;

private:
    double scene_nilo_ = 0;
    bool sinking_ = true;
};

} // namespace nilo
