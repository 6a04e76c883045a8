/*
 * Drives a frame as a fixed row of phases over the population, in which the handlers run.
 * Destroyed instances stay in memory until the sweep at the end of a phase, so a handler can
 * destroy even the instance it runs in. A room change is only noted when asked for; at the end of
 * the phase the old room is frozen or emptied, and the new one thawed or built. New instances,
 * placed or created, all pass through `admit`.
 */
#include "runtime/world/world.h"

#include "runtime/collisions/collision_phase.h"
#include "runtime/drawing/canvas.h"
#include "runtime/drawing/drawing_phases.h"
#include "runtime/host.h"
#include "runtime/numbers.h"
#include "runtime/particles.h"
#include "runtime/world/properties.h"
#include "runtime/world/registry.h"

#include <algorithm>
#include <utility>

namespace rt {
namespace {

/// The same at every visit, and far above the ids that are handed out in turn.
instance_id placed_id(room_id room, std::size_t place) {
    // The place must stay below 2^24, or it would run into the room's bits. Room 3, place 5 gives
    // 2^52 + 3 * 2^24 + 5.
    constexpr std::uint64_t placed_mark = std::uint64_t{1} << 52;
    constexpr int place_bits = 24;
    return instance_id{placed_mark | static_cast<std::uint64_t>(room.number) << place_bits | place};
}

} // namespace

world::world(const catalogue& assets, const registry& kinds, rt::host& machine, world_owner& owner,
             std::uint64_t seed)
    : assets_(assets), kinds_(kinds), host_(machine), owner_(owner), random_(seed), sound_(assets),
      canvas_(std::make_unique<rt::canvas>(assets)), collisions_(std::make_unique<collision_phase>()),
      drawing_(std::make_unique<drawing_phases>()) {}

world::~world() = default;

// Instances

instance* world::create(const kind& wanted, vec2 at, int depth) {
    auto made = kinds_.make(wanted);
    return made ? &admit(std::move(made), wanted, fresh_id(), at, depth) : nullptr;
}

instance* world::create(std::string_view name, vec2 at, int depth) {
    const kind* wanted = kinds_.find(name);
    return wanted ? create(*wanted, at, depth) : nullptr;
}

instance& world::admit(std::unique_ptr<instance> made, const kind& default_kind, instance_id id, vec2 at,
                       int depth, vec2 scale) {
    // A kind that the constructor has set wins over the default.
    if (!made->kind_) made->kind_ = &default_kind;
    made->world_ = this;
    made->id_ = id;
    made->birth_ = ++births_;
    made->move_to(at);
    made->depth = depth;
    made->scale = {made->scale.x * scale.x, made->scale.y * scale.y};
    instance& admitted = population_.add(std::move(made));
    // Runs once the instance has its id, place and world and is enrolled, so the handler can use
    // them all. If it destroys the instance, the reference returned still holds until the next
    // sweep.
    admitted.on_create();
    return admitted;
}

instance* world::nearest_of(const kind& family, vec2 to) const {
    instance* best = nullptr;
    double best_distance = 0;
    for (instance& each : all(family)) {
        const double own_distance = distance(to, each.position());
        // Not nearer is not enough, so the older wins a tie: of distances 50, 30 and 30 the second
        // is kept.
        if (best && own_distance >= best_distance) continue;
        best = &each;
        best_distance = own_distance;
    }
    return best;
}

// The frame

void world::step(const input_snapshot& devices) {
    ++frame_;
    input_ = devices;
    sound_.advance();
    // Carries out a change asked for between frames. The result is ignored, so this frame goes on
    // in the new room.
    finish_phase();
    for (const auto phase :
         {&world::notice_pads, &world::animate, &world::begin_step, &world::fire_timers, &world::main_step,
          &world::follow_paths, &world::notice_outside, &world::collide, &world::end_step, &world::draw}) {
        (this->*phase)();
        if (finish_phase()) return;
    }
}

bool world::finish_phase() {
    population_.sweep();
    const bool changing = room_change_pending();
    // Entering a room may ask for yet another.
    while (next_room_) {
        leave_room();
        // Read after `leave_room`, so a request from a room-end handler replaces the target;
        // cleared before `enter_room`, so one made during entry survives and the loop runs again.
        enter_room(*std::exchange(next_room_, std::nullopt));
        population_.sweep();
    }
    return changing;
}

void world::for_everyone(void (instance::*handler)()) {
    for (instance& each : all()) (each.*handler)();
}

void world::for_acting(quiet_handler handler, void (instance::*call)()) {
    const std::vector<instance*>& acting = population_.acting_in(handler);
    // Those created meanwhile are added at the end, and join from the next phase.
    for (std::size_t place = 0, size = acting.size(); place < size; ++place) {
        // Looked up by index each time, as a handler that creates instances can make the list grow
        // and move.
        instance& each = *acting[place];
        if (!each.alive()) continue;
        (each.*call)();
        if (each.rests_in(handler)) population_.note_resting();
    }
}

void world::notice_pads() {
    for (int slot = 0; slot < pad::slots; ++slot) {
        const bool connected = input_.pads[slot].connected;
        // Stores the new state while comparing with the old. Two pads that change in one frame
        // call the handlers twice.
        if (std::exchange(pads_connected_[slot], connected) != connected)
            for_everyone(&instance::on_pads_changed);
    }
}

void world::animate() {
    room_.play_sequences();
    for_everyone(&instance::animate);
}

void world::begin_step() {
    for_acting(quiet_handler::input, &instance::on_input);
    // No sweep comes between the two passes, so an instance created by an input handler can
    // already take part in this one.
    for_acting(quiet_handler::begin_step, &instance::on_begin_step);
}

void world::fire_timers() {
    // Every phase ends with the destroyed swept away, so all are alive to count down; and whether one lives
    // is asked only of those with a timer due. Each pass then reads of an instance only its timers.
    const std::vector<instance*>& members = population_.everyone().members;
    // A timer armed with 1 before this phase reaches 0 here and fires below.
    for (instance* each : members) each->timers.count_down();
    // Those created meanwhile join from the next phase.
    for (std::size_t place = 0, size = members.size(); place < size; ++place) {
        instance& each = *members[place];
        // Nothing runs in an instance's turn but its own timer handlers, so one with no timer due when its
        // turn comes fires none.
        if (!each.timers.any_due()) continue;
        for (int slot = 0; slot < timer_bank::size; ++slot) {
            // Read afresh for each slot, since an earlier handler may have armed or stopped this
            // timer, or destroyed the instance.
            if (each.timers[slot] != 0 || !each.alive()) continue;
            each.on_timer(slot);
            // A handler that armed its timer again keeps the new count. One left at 0 would still
            // read as running, and a room change would postpone it and make it fire twice.
            if (each.timers[slot] == 0) each.timers.stop(slot);
        }
    }
}

void world::main_step() {
    for_acting(quiet_handler::step, &instance::on_step);
}

void world::follow_paths() {
    for_everyone(&instance::travel);
}

void world::notice_outside() {
    for_everyone(&instance::check_outside);
}

void world::collide() {
    collisions_->run(population_);
}

void world::end_step() {
    for_acting(quiet_handler::end_step, &instance::on_end_step);
    for (instance& each : instance_range<instance>(population_.carriers()))
        for (const auto& system : each.particle_systems_)
            if (system->updating) system->update();
}

void world::draw() {
    // Aimed after all the phases that move things, so the view fits where the followed instance is
    // now.
    aim_camera();
    drawing_->run(*canvas_, population_, room_, camera_.view(), host_.display_size());
}

void world::aim_camera() {
    if (const instance* followed = camera_.target ? first(*camera_.target) : nullptr)
        camera_.keep_in_view(followed->position(), room_.bounds());
}

// Rooms

void world::go_to(room_id wanted) {
    // The room constructor relies on this look-up succeeding, so an unknown number must stop here.
    if (assets_.find(wanted)) next_room_ = wanted;
}

void world::leave_room() {
    for_everyone(&instance::on_room_end);
    // A timer standing at 0 would be counted past it without firing. Raised to 1, it comes down to
    // 0 in the next timers' pass and fires.
    for (instance& each : all()) each.timers.postpone_due();
    if (room_.persistent) {
        frozen_.push_back({std::move(room_), population_.take_all_but_persistent()});
        return;
    }
    // A clean-up handler may leave something new behind.
    for (bool any_removed = true; any_removed;) {
        // A range leaves out what is created while it runs, so the passes repeat until one finds
        // nothing to remove.
        any_removed = false;
        for (instance& each : all()) {
            if (each.persistent) continue;
            each.remove();
            any_removed = true;
        }
    }
    population_.sweep();
}

void world::enter_room(room_id entered) {
    // Reset before the room's own code and the room-start handlers, so that a position they set is
    // not lost.
    camera_.position = {};
    if (!thaw(entered)) {
        // Must come before `place_instances`, which takes the placements and ids from the current
        // room.
        room_ = {entered, assets_};
        place_instances();
        owner_.set_up_room(entered);
    }
    for_everyone(&instance::on_room_start);
    aim_camera();
}

bool world::thaw(room_id entered) {
    const auto found = std::find_if(frozen_.begin(), frozen_.end(),
                                    [&](const frozen_room& each) { return each.place.id() == entered; });
    if (found == frozen_.end()) return false;
    room_ = std::move(found->place);
    population_.put_back(std::move(found->instances));
    // Dropped once its contents are moved out, so that the next visit cannot thaw an emptied room.
    frozen_.erase(found);
    return true;
}

void world::place_instances() {
    const std::vector<placement>& placements = assets_.find(room_.id())->placements;
    for (std::size_t place = 0; place < placements.size(); ++place) {
        const placement& plan = placements[place];
        const instance_id id = placed_id(room_.id(), place);
        const kind* wanted = kinds_.find(plan.kind);
        // A persistent instance placed on an earlier visit may have come back with the player's
        // room change; its id is still taken, so it is not placed twice.
        auto made = wanted && !population_.find(id) ? kinds_.make(*wanted) : nullptr;
        if (!made) continue;
        instance& placed = admit(std::move(made), *wanted, id, plan.position, plan.depth, plan.scale);
        // The create handler may already have destroyed it.
        if (placed.alive()) placed.on_placed(properties(plan.properties));
    }
}

} // namespace rt
