#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

class canvas;
class catalogue;
class random_source;

/// A quantity drawn from [low, high) at a particle's birth.
struct particle_range {
    double low = 0;
    double high = 0;
    double change = 0; ///< Added every frame.
    double wiggle = 0; ///< How far it swings to either side.
};

enum class particle_frames { first, random, over_life };

/// A recipe for particles. Each particle takes what it needs at birth, so a type may change or go at any
/// time.
struct particle_type {
    sprite_id sprite;
    particle_frames frames = particle_frames::first;
    particle_range size{1, 1};
    std::array<colour, 3> colours{white, white, white}; ///< At birth, midlife and death.
    std::array<double, 3> alphas{1, 1, 1};              ///< Likewise.
    particle_range speed;
    particle_range direction;
    double gravity = 0; ///< Downward, in pixels per frame per frame.
    int shortest_life = 1;
    int longest_life = 1;
    bool additive = false;
};

/// Particles drawn together at one depth. Made by `instance::add_particle_system`.
class particle_system {
public:
    particle_system(random_source& random, const catalogue& assets, int at_depth);

    int depth;
    vec2 origin; ///< Particles are placed relative to it, so moving it carries them all.
    bool updating = true;
    bool drawing = true;

    /// `at` is relative to the origin. `tint` replaces the type's colours.
    void emit(vec2 at, const particle_type& type, int count = 1, std::optional<colour> tint = {});
    void clear();
    int count() const { return static_cast<int>(particles_.size()); }

    void update();
    void draw(canvas& target) const;

private:
    /// What a particle takes from its type at birth and keeps all its life. Particles born of one type share
    /// one copy, so that a particle is half the size and a frame reads half the memory going over them twice.
    struct recipe {
        sprite_id sprite;
        std::array<colour, 3> colours;
        std::array<double, 3> alphas{};
        double size_change = 0;
        double size_wiggle = 0;
        double speed_change = 0;
        double speed_wiggle = 0;
        double direction_change = 0;
        double direction_wiggle = 0;
        double gravity = 0;
        bool additive = false;

        /// Whether two recipes match to the bit: a zero's sign can show in a sum.
        bool same_as(const recipe& other) const;
    };
    struct particle {
        vec2 position;
        double size = 0;
        double speed = 0;
        double direction = 0;
        double fall_speed = 0;
        double frame = 0;
        double frame_change = 0;
        int age = 0;
        int life = 0;
        int wiggle_phase = 0;
        std::uint32_t recipe = 0;

        /// Where the wiggles stand this frame, from -1 to 1.
        double swing() const;
    };

    particle born(vec2 at, const particle_type& type, std::optional<colour> tint);
    /// The place of a recipe that matches `wanted`, kept anew if none does.
    std::uint32_t keep(const recipe& wanted);
    /// Drops the recipes that no particle was born of any more.
    void forget_unused_recipes();

    random_source& random_;
    const catalogue& assets_;
    std::vector<particle> particles_;
    std::vector<recipe> recipes_;
    /// Past this many recipes, those no longer used are dropped before another is kept.
    std::size_t recipes_kept_ = 0;
};

} // namespace rt
