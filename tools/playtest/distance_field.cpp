/*
 * Computes the distances by spreading outward from the goal through a queue of cells. Each cell
 * taken from the queue offers its four neighbours a way through itself, and a neighbour joins the
 * queue when that way is shorter than the one it had.
 */
#include "playtest/distance_field.h"

#include "game/bodies/tile_probes.h"

#include <array>
#include <deque>

namespace playtest {
namespace {

constexpr double cell = rt::tile_layer::cell_size;

/// From a cell back to one that leads to it.
struct back_step {
    rt::vec2 offset;
    int cost;
};
// The offsets run against the direction of travel. The cell below costs 2, because going from
// there to the current cell is a step upward.
constexpr std::array<back_step, 4> back_steps{
    {{{-cell, 0}, 1}, {{cell, 0}, 1}, {{0, -cell}, 1}, {{0, cell}, 2}}};

bool is_block(const rt::tile_layer& tiles, rt::vec2 point) {
    using enum nilo::platform_tile_kind;
    const auto kind = static_cast<nilo::platform_tile_kind>(tiles.at(point));
    return kind == solid || kind == slick;
}

/// The dreamer's box reaches into the cells above and below its origin's.
bool has_headroom(const rt::tile_layer& tiles, rt::vec2 point) {
    // Three free cells in a column are needed, so a gap only two cells high counts as closed.
    constexpr rt::vec2 one_down{0, cell};
    return !is_block(tiles, point - one_down) && !is_block(tiles, point) &&
           !is_block(tiles, point + one_down);
}

rt::rect cell_around(rt::vec2 middle) {
    return rt::rect{-cell / 2, -cell / 2, cell / 2, cell / 2}.moved(middle);
}

} // namespace

distance_field::distance_field(const rt::tile_layer& tiles, const rt::rect& goal, const rt::rect& bounds)
    : columns_(tiles.columns()), steps_(tiles.columns() * tiles.rows(), unreachable) {
    std::deque<rt::vec2> open;
    const auto reach = [&](rt::vec2 middle, int steps) {
        // Costs of 1 and 2 mix, so the first way found needn't be the shortest: a cell reached
        // with 6 and later with 5 is stored and queued again.
        if (!has_headroom(tiles, middle) || steps >= at(middle)) return;
        steps_[place_of(middle)] = steps;
        open.push_back(middle);
    };
    for (double y = cell / 2; y < tiles.rows() * cell; y += cell)
        for (double x = cell / 2; x < tiles.columns() * cell; x += cell)
            if (cell_around({x, y}).overlaps(goal)) reach({x, y}, 0);

    // The front is removed only after its neighbours have been handled, as they still read it.
    for (; !open.empty(); open.pop_front())
        for (const auto& [offset, cost] : back_steps)
            if (const rt::vec2 next = open.front() + offset; cell_around(next).overlaps(bounds))
                reach(next, at(open.front()) + cost);
}

int distance_field::place_of(rt::vec2 point) const {
    // Row by row: with 40 columns, column 3 of row 2 is place 83.
    return static_cast<int>(point.y / cell) * columns_ + static_cast<int>(point.x / cell);
}

int distance_field::at(rt::vec2 point) const {
    // A negative place becomes a huge unsigned number, so the one comparison below covers both
    // ends.
    const auto place = static_cast<std::size_t>(place_of(point));
    return place < steps_.size() ? steps_[place] : unreachable;
}

} // namespace playtest
