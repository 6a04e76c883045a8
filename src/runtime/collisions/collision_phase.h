#pragma once

#include "runtime/collisions/area_grid.h"
#include "runtime/world/population.h"

#include <vector>

namespace rt {

/// Runs the collision handler of every overlapping pair: oldest instance first, against the oldest other
/// first, each pair tested when its turn comes.
///
/// A family that is both large and much asked for is searched through a grid, which follows the two instances
/// that each handler is about. A third that a handler moves is found at its new place from the next frame on.
class collision_phase {
public:
    void run(const population& instances);

private:
    /// What an instance's hit shape is made of: while it stays the same, so does the shape, which saves
    /// working the shape out again after every handler.
    struct placement {
        vec2 position;
        vec2 scale;
        double angle = 0;
        sprite_id sprite;
        sprite_id mask;
        bool operator==(const placement&) const = default;
        /// The same as `*this == placement_of(each)`, read from the instance where it stands: the placement
        /// made first is written a field at a time and read back a pair at once, which the processor
        /// stalls on, twice a meeting or more.
        bool matches(const instance& each) const {
            const int same_place = (position.x == each.x) & (position.y == each.y) &
                                   (scale.x == each.scale.x) & (scale.y == each.scale.y) &
                                   (angle == each.angle);
            return same_place != 0 && sprite == each.sprite && mask == each.mask;
        }
    };
    static placement placement_of(const instance& each);

    struct search {
        const kind* family = nullptr;
        const std::vector<instance*>* members = nullptr;
        int size = 0; ///< Those who join during the phase wait for the next.
        int askers = 0;
        bool gridded = false;
        area_grid grid;
        /// Per member, where the grid last filed it and its shape there.
        std::vector<placement> placements;
        std::vector<hit_shape> shapes;
        /// The first member not born before the instance whose handlers run: the members and the handlers
        /// both go oldest first.
        int next_member = 0;

        /// Its number among the members that the grid holds, or -1.
        int number_of(const instance& self);
    };

    void prepare(const population& instances);
    search* search_for(const kind& family);
    void meet_each(instance& self, std::size_t handler, const search& among);
    void meet_nearby(instance& self, std::size_t handler, search& among);
    /// True if the handler changed what the instance's own shape is made of. Both placements are as they
    /// stand when the handler is called, and the instance's own is brought up to date.
    bool meet(instance& self, std::size_t handler, instance& other, placement& own_place,
              const placement& other_place);
    void follow(const instance& moved);
    static void file(search& among, int number, const instance& member);

    std::vector<search> searches_;
    std::vector<rect> bounds_; ///< Of a family's members, to file them.
    std::vector<int> nearby_;
    bool any_gridded_ = false;
};

} // namespace rt
