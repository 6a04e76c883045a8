#pragma once

#include "runtime/world/population.h"
#include "runtime/world/room.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

/// Runs a frame's drawing handlers, from draw-begin to overlay-end, each phase from back to front.
class drawing_phases {
public:
    void run(canvas& target, const population& instances, const room& place, const rect& view,
             vec2 window_size);

private:
    using subject = std::variant<instance*, const particle_system*, const room::scenery*>;

    void line_up(const population& instances, const room& place);
    void sort_ranks();
    void for_visible(canvas& target, quiet_handler handler, void (instance::*call)(canvas&)) const;

    /// Past this many depths between the nearest and the farthest for every subject, counting costs more
    /// than sorting.
    static constexpr std::uint64_t depths_per_subject_for_counting = 4;

    /// The greatest depth first, then in the order of lining up, which is the low half: plain numbers,
    /// so that sorting is cheap.
    std::vector<std::uint64_t> ranks_;
    std::vector<std::uint64_t> sorted_; ///< Where counting puts them.
    std::vector<std::size_t> places_;   ///< Per depth from the nearest, where its next subject goes.
    std::vector<subject> lined_up_;
    std::vector<std::uint8_t>
        acting_;                 ///< Per subject lined up, whether it may do something besides `on_draw`.
    std::vector<subject> queue_; ///< In the order of drawing.
    std::vector<instance*> instances_; ///< Those of the queue that may do something besides `on_draw`.
};

} // namespace rt
