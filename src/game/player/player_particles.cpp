/*
 * Emits the dreamer's dust and sparkles into two particle systems, one behind him and one in
 * front. The public effects pick random points in strips around him, and all emission passes
 * through `emit`, which turns an offset from the dreamer into the system's own coordinates.
 * `attach` must run before anything else here, as `on_create` sees to.
 */
#include "game/player/player_particles.h"

#include "game/player/player.h"
#include "ids/art_player.h"

namespace nilo {
namespace {

// Size and life are matched: shrinking by 0.05 a frame, a mote of 1.25 is gone after 25 frames and
// one of 2.1 after 42. Change one and the others must follow.
constexpr rt::particle_type mote(rt::sprite_id sprite, rt::particle_frames frames) {
    return {.sprite = sprite,
            .frames = frames,
            .size = {.low = 1.25, .high = 2.1, .change = -0.05},
            .speed = {.low = 0.25, .high = 1},
            .direction = {.low = 90, .high = 90, .wiggle = 90},
            .shortest_life = 25,
            .longest_life = 42};
}

constexpr rt::particle_type sparkle_type = mote(spr::pc_all_sparkle, rt::particle_frames::first);
constexpr rt::particle_type dust_type = mote(spr::pc_all_dust, rt::particle_frames::random);

constexpr double spread = 32;    // To either side.
constexpr double dust_band = 10; // The height of the strip in which dust appears.

constexpr int glitter_period = 10;
constexpr rt::rect glitter_behind{-spread, -40, spread, 30};
constexpr rt::rect glitter_front{-spread, -20, spread, 50};

constexpr rt::rect slide_dust{6, -30, 16, 0}; // Toward the wall.
constexpr double trail_setback = 10;
constexpr double trail_speed = 4;

rt::vec2 point_in(const rt::rect& area, rt::random_source& random) {
    return {random.real(area.left, area.right), random.real(area.top, area.bottom)};
}

} // namespace

void player_particles::emit(layer where, rt::vec2 offset, const rt::particle_type& type,
                            std::optional<rt::colour> tint) {
    // The layer's value is the index, so the order of the enum must agree with the order in which
    // `attach` stores the systems.
    rt::particle_system& system = *systems_[static_cast<std::size_t>(where)];
    // Subtracting the origin keeps new particles beside the dreamer after `shift` has moved it.
    system.emit(owner_.position() + offset - system.origin, type, 1, tint);
}

void player_particles::dust(layer where, rt::vec2 offset) {
    emit(where, offset, dust_type, {});
}

void player_particles::sparkle(layer where, rt::vec2 offset, std::optional<rt::colour> tint) {
    emit(where, offset, sparkle_type, tint);
}

void player_particles::burst(const dust_burst& puff) {
    constexpr rt::rect band{-spread, 0, spread, dust_band};
    // Multiplying by the facing puts a positive setback behind the dreamer whichever way he looks.
    const double middle = -puff.setback * owner_.anim_dir;
    for (int pair = 0; pair < puff.pairs; ++pair) {
        dust(layer::behind, point_in(band.moved({middle, puff.behind_drop}), owner_.random()));
        dust(layer::front, point_in(band.moved({middle, puff.front_drop}), owner_.random()));
    }
}

void player_particles::glitter(std::optional<rt::colour> tint) {
    // `anim_frame` goes up once per closed frame, so calls made every frame yield one pair of
    // sparkles in ten.
    if (owner_.pose.anim_frame % glitter_period != 0) return;
    sparkle(layer::behind, point_in(glitter_behind, owner_.random()), tint);
    sparkle(layer::front, point_in(glitter_front, owner_.random()), tint);
}

void player_particles::trail() {
    const move_word anim = owner_.pose.anim;
    if (anim == move_word::jump || anim == move_word::fall) return;

    if (anim == move_word::slide) {
        const rt::vec2 spot = point_in(slide_dust, owner_.random());
        // A sliding dreamer faces away from the wall, so the minus sign puts the dust 6 to 16
        // pixels out on the wall's side.
        dust(layer::behind, {-spot.x * owner_.anim_dir, spot.y});
    } else if (std::abs(owner_.jump_speed) > trail_speed || (owner_.dashing && owner_.moved_since_drawn())) {
        const double drop = owner_.form.trail_drop + owner_.random().real(0, dust_band);
        dust(layer::behind, {-trail_setback * owner_.anim_dir, drop});
    }
}

void player_particles::clear() {
    for (rt::particle_system* system : systems_) system->clear();
}

void player_particles::set_frozen(bool frozen) {
    // Only the switches change; unlike `clear`, this keeps the particles for when they are thawed.
    for (rt::particle_system* system : systems_) system->updating = system->drawing = !frozen;
}

void player_particles::shift(rt::vec2 by) {
    // Moving the origin carries all the particles at once.
    for (rt::particle_system* system : systems_) system->origin += by;
}

} // namespace nilo
