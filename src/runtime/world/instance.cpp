/*
 * Carries out one instance's share of a frame, such as advancing its picture, moving it along a
 * path and noticing that it has left the room, and also its removal. Whatever the world's
 * population keeps count of, such as a removal, a first particle system or a new collision family,
 * is passed on to it at once.
 */
#include "runtime/world/instance.h"

#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"
#include "runtime/particles.h"
#include "runtime/world/world.h"

#include <algorithm>

namespace rt {

instance::instance() = default;
instance::instance(const rt::kind& own_kind) : kind_(&own_kind) {}
instance::~instance() = default;

void instance::destroy() {
    if (life_ != life::living) return;
    // Set before the handler runs, so a destroy() from inside on_destroy() returns at once instead
    // of recursing. If the handler calls remove(), the call below finds the instance gone and does
    // nothing.
    life_ = life::dying;
    on_destroy();
    remove();
}

void instance::remove() {
    if (life_ == life::gone) return;
    life_ = life::gone;
    // By the time on_clean_up() runs, the instance no longer counts as living and cannot be found
    // by its id.
    world_->population_.strike_off(*this);
    on_clean_up();
}

const sprite_asset* instance::find_asset(sprite_id wanted) const {
    return wanted ? world_->assets().find(wanted) : nullptr;
}

int instance::frame_count() const {
    return world_->assets().frame_count(sprite);
}

vec2 instance::drawn_size() const {
    const sprite_asset* shown = look_up(sprite);
    if (!shown) return {};
    return {std::abs(shown->box.width() * scale.x), std::abs(shown->box.height() * scale.y)};
}

void instance::draw_self(canvas& target) const {
    target.looked_up_sprite(look_up(sprite), image_index, position(),
                            {.scale = scale, .angle = angle, .tint = tint, .alpha = alpha});
}

hit_shape instance::shape() const {
    return {mask_area(), {x, y}, scale, angle};
}

hit_shape instance::shape_at(vec2 place) const {
    return {mask_area(), place, scale, angle};
}

rect instance::mask_area() const {
    const sprite_asset* source = look_up(mask ? mask : sprite);
    return source ? source->mask : rect{};
}

particle_system& instance::add_particle_system(int at_depth) {
    // Asked before the system is added, so an instance is entered as a carrier once, however many
    // systems it takes up.
    if (particle_systems_.empty()) world_->population_.add_carrier(*this);
    return *particle_systems_.emplace_back(
        std::make_unique<particle_system>(world_->random(), world_->assets(), at_depth));
}

void instance::follow(path route, double speed, path_origin origin, double from) {
    const double start = std::clamp(from, 0.0, 1.0);
    // If the route's place at the start is (100, 0) and the instance stands at (130, 40), the
    // offset is (30, 40) and the move below changes nothing.
    const vec2 offset = origin == path_origin::follower ? position() - route.at(start) : vec2{};
    journey_ = std::make_unique<path_journey>(path_journey{std::move(route), speed, start, offset});
    move_to(journey_->place());
}

void instance::set_path_position(double share) {
    if (!journey_) return;
    journey_->position = std::clamp(share, 0.0, 1.0);
    move_to(journey_->place());
}

void instance::set_collision_handler(const rt::kind& family, std::function<void(instance&)> run) {
    for (collision_handler& each : collision_handlers_) {
        if (each.family != &family) continue;
        each.run = std::move(run);
        return;
    }
    collision_handlers_.push_back({&family, std::move(run)});
    // Before it joins the world, the world counts its handlers when it does; once gone, no more.
    if (world_ && alive()) world_->population_.add_asker(family);
}

void instance::animate() {
    const sprite_asset* shown = look_up(sprite);
    image_index += image_speed * (shown ? shown->speed : 1);
    if (!shown) return;
    const auto frames = static_cast<double>(shown->frames.size());
    // Passing either end counts, so a sprite that plays backwards also reports the end of its
    // animation.
    if (image_index >= 0 && image_index < frames) return;
    image_index = wrap(image_index, frames);
    on_animation_end();
}

void instance::travel() {
    if (!journey_) return;
    const bool arrived = journey_->advance();
    move_to(journey_->place());
    if (!arrived) return;
    // Dropped before the handler is called, so that on_path_end() can start another path without
    // losing it here.
    journey_.reset();
    on_path_end();
}

void instance::check_outside() {
    const rect& room = world_->room().bounds();
    const rect own = shape().bounds();
    // The comparisons are strict: a shape that just touches the room's edge is not yet outside.
    const bool outside =
        own.right < room.left || own.left > room.right || own.bottom < room.top || own.top > room.bottom;
    if (outside && alive()) on_outside_room();
}

} // namespace rt
