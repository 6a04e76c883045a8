#pragma once

#include "runtime/population.h"
#include "runtime/room.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

/// Runs a frame's drawing handlers, from draw-begin to overlay-end, each phase from back to front.
class drawing_phases {
public:
    void run(canvas& target, instance_range<instance> instances, const room& place, const rect& view,
             vec2 window_size);

private:
    using subject = std::variant<instance*, const particle_system*, const room::scenery*>;

    void line_up(instance_range<instance> instances, const room& place);
    void for_visible(canvas& target, void (instance::*handler)(canvas&)) const;

    /// The greatest depth first, then in the order of lining up, which is the low half: plain numbers,
    /// so that sorting is cheap.
    std::vector<std::uint64_t> ranks_;
    std::vector<subject> lined_up_;
    std::vector<subject> queue_;       ///< In the order of drawing.
    std::vector<instance*> instances_; ///< Those of the queue.
};

} // namespace rt
