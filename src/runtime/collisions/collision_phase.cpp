#include "runtime/collisions/collision_phase.h"

#include "runtime/fetch_ahead.h"

#include <algorithm>
#include <new>
#include <type_traits>

namespace rt {
namespace {

// Below either figure it is quicker to test every pair.
constexpr int fewest_members_for_grid = 48;
constexpr int fewest_askers_for_grid = 16;
/// The members whose others are asked of the cache this many turns before their own: they lie out of the
/// order of memory, and once a crowd outgrows the cache a meeting would wait on each.
constexpr int fetched_ahead = 4;

/// Puts the instance's shape where it is kept, made there. Assigned, it is made aside first, a field at a
/// time, and copied over a pair of fields at once, which the processor stalls on, once for every member.
void keep_shape(hit_shape& kept, const instance& each) {
    static_assert(std::is_trivially_destructible_v<hit_shape>);
    ::new (&kept) hit_shape(each.shape());
}

} // namespace

void collision_phase::run(const population& instances) {
    prepare(instances);
    for (instance& self : instance_range<instance>(instances.everyone().members)) {
        for (std::size_t handler = 0; handler < self.collision_handlers_.size(); ++handler) {
            search* among = search_for(*self.collision_handlers_[handler].family);
            if (!among || among->size == 0) continue;
            if (among->gridded)
                meet_nearby(self, handler, *among);
            else
                meet_each(self, handler, *among);
        }
    }
}

collision_phase::placement collision_phase::placement_of(const instance& each) {
    return {each.position(), each.scale, each.angle, each.sprite, each.mask};
}

void collision_phase::prepare(const population& instances) {
    for (search& each : searches_) each.askers = 0;
    for (const auto& [family, askers] : instances.askers()) {
        if (askers == 0) continue;
        search* known = search_for(*family);
        (known ? *known : searches_.emplace_back(search{.family = family})).askers = askers;
    }
    any_gridded_ = false;
    for (search& each : searches_) {
        each.members = &instances.members_of(*each.family).members;
        each.size = static_cast<int>(each.members->size());
        each.gridded = each.size >= fewest_members_for_grid && each.askers >= fewest_askers_for_grid;
        each.next_member = 0;
        if (!each.gridded) continue;
        any_gridded_ = true;
        const auto size = static_cast<std::size_t>(each.size);
        each.placements.resize(size);
        each.shapes.resize(size);
        bounds_.resize(size);
        for (std::size_t number = 0; number < size; ++number) {
            const instance& member = *(*each.members)[number];
            each.placements[number] = placement_of(member);
            keep_shape(each.shapes[number], member);
        }
        // Apart: a shape just made is written a field at a time, and its bounds would be read back in pairs.
        for (std::size_t number = 0; number < size; ++number) bounds_[number] = each.shapes[number].bounds();
        // A crowd that asks about itself is paired up at once, cell by cell, rather than searched for each.
        each.grid.file(bounds_, each.askers >= each.size);
    }
}

collision_phase::search* collision_phase::search_for(const kind& family) {
    for (search& each : searches_)
        if (each.family == &family) return &each;
    return nullptr;
}

void collision_phase::meet_each(instance& self, std::size_t handler, const search& among) {
    placement own_place = placement_of(self);
    hit_shape own = self.shape();
    for (int number = 0; number < among.size && self.alive(); ++number) {
        instance& other = *(*among.members)[number];
        if (&other == &self || !other.alive() || !own.overlaps(other.shape())) continue;
        if (meet(self, handler, other, own_place, placement_of(other))) own = self.shape();
    }
}

void collision_phase::meet_nearby(instance& self, std::size_t handler, search& among) {
    hit_shape fresh;
    const int own_number = among.number_of(self);
    if (own_number >= 0 && own_number + fetched_ahead < among.size) {
        for (const int number : among.grid.paired_with(own_number + fetched_ahead)) {
            const auto place = static_cast<std::size_t>(number);
            fetch_ahead((*among.members)[place]);
            __builtin_prefetch(&among.placements[place]);
            __builtin_prefetch(&among.shapes[place]);
        }
    }
    placement own_place = placement_of(self);
    const bool where_filed =
        own_number >= 0 && own_place == among.placements[static_cast<std::size_t>(own_number)];
    hit_shape own = where_filed ? among.shapes[static_cast<std::size_t>(own_number)] : self.shape();
    std::span<const int> nearby =
        where_filed ? among.grid.find_near(own_number, nearby_) : among.grid.find(own.bounds(), 0, nearby_);
    for (std::size_t next = 0; next < nearby.size() && self.alive();) {
        const int number = nearby[next++];
        instance& other = *(*among.members)[number];
        if (&other == &self || !other.alive()) continue;
        // A handler may have moved it without the grid knowing: then its shape is worked out where it stands.
        const auto place = static_cast<std::size_t>(number);
        const bool filed = among.placements[place].matches(other);
        const placement other_place = filed ? among.placements[place] : placement_of(other);
        if (!filed) fresh = other.shape();
        if (!own.overlaps(filed ? among.shapes[place] : fresh)) continue;
        if (!meet(self, handler, other, own_place, other_place)) continue;
        const rect before = own.bounds();
        own = self.shape();
        if (own.bounds() == before) continue;
        nearby = among.grid.find(own.bounds(), number + 1, nearby_);
        next = 0;
    }
}

bool collision_phase::meet(instance& self, std::size_t handler, instance& other, placement& own_place,
                           const placement& other_place) {
    self.collision_handlers_[handler].run(other);
    const bool self_moved = !own_place.matches(self);
    if (self_moved) own_place = placement_of(self);
    if (any_gridded_) {
        // Following one whose shape came out the same only files its area again, which changes no search.
        if (self_moved) follow(self);
        if (!other_place.matches(other)) follow(other);
    }
    return self_moved;
}

void collision_phase::follow(const instance& moved) {
    for (search& each : searches_) {
        if (!each.gridded) continue;
        const auto first = each.members->begin();
        const auto last = first + each.size;
        const auto found =
            std::lower_bound(first, last, moved.birth_,
                             [](const instance* member, auto birth) { return member->birth_ < birth; });
        if (found != last && *found == &moved) file(each, static_cast<int>(found - first), moved);
    }
}

void collision_phase::file(search& among, int number, const instance& member) {
    const auto place = static_cast<std::size_t>(number);
    among.placements[place] = placement_of(member);
    keep_shape(among.shapes[place], member);
    among.grid.move(number, among.shapes[place].bounds());
}

int collision_phase::search::number_of(const instance& self) {
    while (next_member < size && (*members)[static_cast<std::size_t>(next_member)]->birth_ < self.birth_)
        ++next_member;
    return next_member < size && (*members)[static_cast<std::size_t>(next_member)] == &self ? next_member
                                                                                            : -1;
}

} // namespace rt
