#include "runtime/particles.h"

#include "runtime/drawing/canvas.h"
#include "runtime/files/assets.h"
#include "runtime/numbers.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr int wiggle_period = 16;

/// How far a wiggle has swung at each step of its period: from 1 down to -1 and back. Looked up, as every
/// particle swings three quantities every frame.
constexpr std::array<double, wiggle_period> zigzag = [] {
    std::array<double, wiggle_period> swings{};
    for (int step = 0; step < wiggle_period; ++step) {
        const double off_middle = static_cast<double>(step) / wiggle_period - 0.5;
        swings[static_cast<std::size_t>(step)] = 4 * (off_middle < 0 ? -off_middle : off_middle) - 1;
    }
    return swings;
}();

} // namespace

particle_system::particle_system(random_source& random, const catalogue& assets, int at_depth)
    : depth(at_depth), random_(random), assets_(assets) {}

double particle_system::particle::swing() const {
    // Neither the age nor the phase is ever negative.
    return zigzag[static_cast<unsigned>(age + wiggle_phase) % wiggle_period];
}

particle_system::particle particle_system::born(vec2 at, const particle_type& type) {
    const auto draw_from = [this](const particle_range& range) {
        return varying{random_.real(range.low, range.high), range.change, range.wiggle};
    };
    particle made{.position = at,
                  .size = draw_from(type.size),
                  .speed = draw_from(type.speed),
                  .direction = draw_from(type.direction),
                  .gravity = type.gravity,
                  .sprite = type.sprite,
                  .colours = type.colours,
                  .alphas = type.alphas,
                  .life = random_.integer(type.shortest_life, type.longest_life),
                  .wiggle_phase = random_.integer(0, wiggle_period - 1),
                  .additive = type.additive};
    const double frames = assets_.frame_count(type.sprite);
    if (type.frames == particle_frames::random) made.frame = random_.real(0, frames);
    if (type.frames == particle_frames::over_life) made.frame_change = frames / std::max(made.life, 1);
    return made;
}

void particle_system::emit(vec2 at, const particle_type& type, int count, std::optional<colour> tint) {
    for (; count > 0; --count) {
        particle made = born(at, type);
        if (tint) made.colours.fill(*tint);
        if (made.life > 0) particles_.push_back(made);
    }
}

void particle_system::update() {
    for (particle& each : particles_) {
        ++each.age;
        each.frame += each.frame_change;
        each.size.value += each.size.change;
        each.speed.value = std::max(each.speed.value + each.speed.change, 0.0);
        each.direction.value += each.direction.change;
        each.fall_speed += each.gravity;
        const double swing = each.swing();
        const double speed = now(each.speed, swing);
        const double heading = now(each.direction, swing);
        // Most streams slow their particles to a stop. Then nothing times a finite sine is a zero of either
        // sign, which is lost when the fall is added (the fall starts at +0 and, summed, can't become -0), so
        // that the sine and cosine, the dearest part of a particle's step, aren't needed.
        const vec2 step = speed == 0 && std::isfinite(heading)
                              ? vec2{0, each.fall_speed}
                              : polar(speed, heading) + vec2{0, each.fall_speed};
        each.position += step;
    }
    std::erase_if(particles_, [](const particle& each) { return each.age >= each.life; });
}

void particle_system::draw(canvas& target) const {
    // A system's particles mostly share a few sprites, so each is looked up only when it changes.
    sprite_id looked_up;
    const sprite_asset* asset = assets_.find(looked_up);
    for (const particle& each : particles_) {
        const double size = now(each.size, each.swing());
        if (size <= 0) continue;
        if (each.sprite != looked_up) asset = assets_.find(looked_up = each.sprite);
        const double stage = 2.0 * each.age / each.life;
        const int from = stage < 1 ? 0 : 1;
        const double amount = stage - from;
        if (each.additive) target.set_blend(blend_mode::add);
        target.looked_up_sprite(asset, each.frame, origin + each.position,
                                {.scale = {size, size},
                                 .tint = mix(each.colours[from], each.colours[from + 1], amount),
                                 .alpha = std::lerp(each.alphas[from], each.alphas[from + 1], amount)});
        if (each.additive) target.set_blend(blend_mode::normal);
    }
}

} // namespace rt
