#include "runtime/particles.h"

#include "runtime/drawing/canvas.h"
#include "runtime/files/assets.h"
#include "runtime/numbers.h"
#include "runtime/random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {
namespace {

constexpr int wiggle_period = 16;

/// The recipes a system keeps before it first drops those that no particle uses any more.
constexpr std::size_t fewest_recipes_kept = 16;

/// Particles whose looks are worked out before any of them is drawn: enough for the processor to work on
/// several at once, few enough to stay in the nearest cache.
constexpr std::size_t particles_looked_at_together = 64;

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
    : depth(at_depth), random_(random), assets_(assets), recipes_kept_(fewest_recipes_kept) {}

bool particle_system::recipe::same_as(const recipe& other) const {
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    return sprite == other.sprite && colours == other.colours && additive == other.additive &&
           std::ranges::equal(alphas, other.alphas, same) && same(size_change, other.size_change) &&
           same(size_wiggle, other.size_wiggle) && same(speed_change, other.speed_change) &&
           same(speed_wiggle, other.speed_wiggle) && same(direction_change, other.direction_change) &&
           same(direction_wiggle, other.direction_wiggle) && same(gravity, other.gravity);
}

double particle_system::particle::swing() const {
    // Neither the age nor the phase is ever negative.
    return zigzag[static_cast<unsigned>(age + wiggle_phase) % wiggle_period];
}

particle_system::particle particle_system::born(vec2 at, const particle_type& type,
                                                std::optional<colour> tint) {
    // In the order that the random draws have always been taken.
    particle made{.position = at,
                  .size = random_.real(type.size.low, type.size.high),
                  .speed = random_.real(type.speed.low, type.speed.high),
                  .direction = random_.real(type.direction.low, type.direction.high),
                  .life = random_.integer(type.shortest_life, type.longest_life),
                  .wiggle_phase = random_.integer(0, wiggle_period - 1)};
    const double frames = assets_.frame_count(type.sprite);
    if (type.frames == particle_frames::random) made.frame = random_.real(0, frames);
    if (type.frames == particle_frames::over_life) made.frame_change = frames / std::max(made.life, 1);
    if (made.life <= 0) return made;
    recipe kind{.sprite = type.sprite,
                .colours = type.colours,
                .alphas = type.alphas,
                .size_change = type.size.change,
                .size_wiggle = type.size.wiggle,
                .speed_change = type.speed.change,
                .speed_wiggle = type.speed.wiggle,
                .direction_change = type.direction.change,
                .direction_wiggle = type.direction.wiggle,
                .gravity = type.gravity,
                .additive = type.additive};
    if (tint) kind.colours.fill(*tint);
    made.recipe = keep(kind);
    return made;
}

std::uint32_t particle_system::keep(const recipe& wanted) {
    // The recipe of the latest birth is the likeliest.
    for (std::size_t place = recipes_.size(); place-- > 0;)
        if (recipes_[place].same_as(wanted)) return static_cast<std::uint32_t>(place);
    if (recipes_.size() >= recipes_kept_) forget_unused_recipes();
    recipes_.push_back(wanted);
    return static_cast<std::uint32_t>(recipes_.size() - 1);
}

void particle_system::forget_unused_recipes() {
    constexpr auto unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> moved_to(recipes_.size(), unused);
    for (const particle& each : particles_) moved_to[each.recipe] = 0;
    std::uint32_t kept = 0;
    for (std::size_t place = 0; place < recipes_.size(); ++place) {
        if (moved_to[place] == unused) continue;
        recipes_[kept] = recipes_[place];
        moved_to[place] = kept++;
    }
    recipes_.resize(kept);
    for (particle& each : particles_) each.recipe = moved_to[each.recipe];
    // Room for as many again, so that a system whose particles each have their own recipe doesn't sweep them
    // at every birth.
    recipes_kept_ = std::max(fewest_recipes_kept, 2 * recipes_.size());
}

void particle_system::emit(vec2 at, const particle_type& type, int count, std::optional<colour> tint) {
    for (; count > 0; --count) {
        const particle made = born(at, type, tint);
        if (made.life > 0) particles_.push_back(made);
    }
}

void particle_system::clear() {
    particles_.clear();
    recipes_.clear();
    recipes_kept_ = fewest_recipes_kept;
}

void particle_system::update() {
    for (particle& each : particles_) {
        const recipe& kind = recipes_[each.recipe];
        ++each.age;
        each.frame += each.frame_change;
        each.size += kind.size_change;
        each.speed = std::max(each.speed + kind.speed_change, 0.0);
        each.direction += kind.direction_change;
        each.fall_speed += kind.gravity;
        const double swing = each.swing();
        const double speed = each.speed + kind.speed_wiggle * swing;
        const double heading = each.direction + kind.direction_wiggle * swing;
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
    // How each particle looks is worked out for a run of them before any is recorded: each look is a chain
    // of sums that waits on a division, and the processor works on several of those at once only where no
    // recording lies between them.
    struct look {
        double size = 0;
        colour tint;
        double alpha = 0;
    };
    std::array<look, particles_looked_at_together> looks;
    for (std::size_t first = 0; first < particles_.size(); first += looks.size()) {
        const std::size_t count = std::min(looks.size(), particles_.size() - first);
        for (std::size_t place = 0; place < count; ++place) {
            const particle& each = particles_[first + place];
            const recipe& kind = recipes_[each.recipe];
            const double stage = 2.0 * each.age / each.life;
            const int from = stage < 1 ? 0 : 1;
            const double amount = stage - from;
            looks[place] = {each.size + kind.size_wiggle * each.swing(),
                            mix(kind.colours[from], kind.colours[from + 1], amount),
                            std::lerp(kind.alphas[from], kind.alphas[from + 1], amount)};
        }
        for (std::size_t place = 0; place < count; ++place) {
            const look& seen = looks[place];
            if (seen.size <= 0) continue;
            const particle& each = particles_[first + place];
            const recipe& kind = recipes_[each.recipe];
            if (kind.sprite != looked_up) asset = assets_.find(looked_up = kind.sprite);
            if (kind.additive) target.set_blend(blend_mode::add);
            target.looked_up_sprite(
                asset, each.frame, origin + each.position,
                {.scale = {seen.size, seen.size}, .tint = seen.tint, .alpha = seen.alpha});
            if (kind.additive) target.set_blend(blend_mode::normal);
        }
    }
}

} // namespace rt
