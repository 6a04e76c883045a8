#include "runtime/drawing/drawing_phases.h"

#include "runtime/drawing/canvas.h"
#include "runtime/fetch_ahead.h"
#include "runtime/particles.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// Back to front is not the order of memory, and a crowd no longer fits in the cache: each instance is asked
/// for this many turns before its own.
constexpr std::size_t fetched_ahead = 8;

constexpr std::array quiet_drawing{quiet_handler::draw_begin, quiet_handler::draw_end,
                                   quiet_handler::post_draw,  quiet_handler::overlay_begin,
                                   quiet_handler::overlay,    quiet_handler::overlay_end};

} // namespace

void drawing_phases::run(canvas& target, const population& instances, const room& place, const rect& view,
                         vec2 window_size) {
    line_up(instances, place);
    target.begin_frame(window_size);

    target.begin_view(view);
    place.draw_background(target);
    for_visible(target, quiet_handler::draw_begin, &instance::on_draw_begin);
    for (std::size_t turn = 0; turn < queue_.size(); ++turn) {
        if (turn + fetched_ahead < queue_.size()) {
            // What drawing reads of an instance, whether it lives and shows and how it looks, lies in its
            // first 128 bytes.
            if (instance* const* soon = std::get_if<instance*>(&queue_[turn + fetched_ahead]))
                fetch_ahead(*soon);
        }
        const subject& each = queue_[turn];
        if (instance* const* drawn = std::get_if<instance*>(&each)) {
            if ((*drawn)->alive() && (*drawn)->visible) (*drawn)->on_draw(target);
        } else if (const auto* particles = std::get_if<const particle_system*>(&each)) {
            (*particles)->draw(target);
        } else {
            std::get<const room::scenery*>(each)->draw(target, view);
        }
    }
    for_visible(target, quiet_handler::draw_end, &instance::on_draw_end);

    target.begin_window();
    for_visible(target, quiet_handler::post_draw, &instance::on_post_draw);
    for_visible(target, quiet_handler::overlay_begin, &instance::on_overlay_begin);
    for_visible(target, quiet_handler::overlay, &instance::on_overlay);
    for_visible(target, quiet_handler::overlay_end, &instance::on_overlay_end);
    target.end_frame();
}

void drawing_phases::line_up(const population& instances, const room& place) {
    ranks_.clear();
    lined_up_.clear();
    acting_.clear();
    const auto add = [this](int depth, auto each, bool acts) {
        // Flipping the sign bit orders depths as unsigned numbers; inverting puts the greatest first.
        const std::uint32_t back_to_front = ~(static_cast<std::uint32_t>(depth) ^ 0x8000'0000U);
        ranks_.push_back((std::uint64_t{back_to_front} << 32) | lined_up_.size());
        lined_up_.emplace_back(each);
        acting_.push_back(static_cast<std::uint8_t>(acts));
    };
    std::uint16_t all_quiet = 0;
    for (const quiet_handler each : quiet_drawing) all_quiet |= instance::bit_of(each);
    // Whether an instance may act besides drawing itself is read here, in the order of memory, and not in
    // the order of depth below.
    for (const room::scenery& layer : place.scenery_layers()) add(layer.depth(), &layer, false);
    // Each system is lined up just after its instance. The living carriers come in the order of the living
    // instances, so one look at the next tells whether this instance is one, without reading its systems.
    const std::vector<instance*>& carriers = instances.carriers();
    std::size_t next_carrier = 0;
    for (instance& each : instance_range<instance>(instances.everyone().members)) {
        add(each.depth, &each, (each.resting_ & all_quiet) != all_quiet);
        while (next_carrier < carriers.size() && !carriers[next_carrier]->alive()) ++next_carrier;
        if (next_carrier == carriers.size() || carriers[next_carrier] != &each) continue;
        ++next_carrier;
        for (const auto& system : each.particle_systems_)
            if (system->drawing) add(system->depth, static_cast<const particle_system*>(system.get()), false);
    }
    sort_ranks();

    queue_.clear();
    instances_.clear();
    for (const std::uint64_t rank : ranks_) {
        const auto lined = static_cast<std::uint32_t>(rank);
        const subject& each = queue_.emplace_back(lined_up_[lined]);
        if (acting_[lined] != 0) instances_.push_back(std::get<instance*>(each));
    }
}

void drawing_phases::sort_ranks() {
    if (ranks_.empty()) return;
    const auto depth_of = [](std::uint64_t rank) { return rank >> 32; };
    const auto [front, back] = std::ranges::minmax(ranks_, {}, depth_of);
    const std::uint64_t spread = depth_of(back) - depth_of(front);
    if (spread > ranks_.size() * depths_per_subject_for_counting) {
        std::ranges::sort(ranks_);
        return;
    }
    // Few depths: counted, and each subject put after those of lesser rank. The lining-up order is kept
    // within a depth, as the full sort would keep it.
    const std::uint64_t nearest = depth_of(front);
    places_.assign(spread + 2, 0);
    for (const std::uint64_t rank : ranks_) ++places_[depth_of(rank) - nearest + 1];
    for (std::size_t depth = 1; depth < places_.size(); ++depth) places_[depth] += places_[depth - 1];
    sorted_.resize(ranks_.size());
    for (const std::uint64_t rank : ranks_) sorted_[places_[depth_of(rank) - nearest]++] = rank;
    ranks_.swap(sorted_);
}

void drawing_phases::for_visible(canvas& target, quiet_handler handler,
                                 void (instance::*call)(canvas&)) const {
    for (instance* each : instances_)
        if (each->alive() && each->visible && !each->rests_in(handler)) (each->*call)(target);
}

} // namespace rt
