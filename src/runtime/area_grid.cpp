/*
 * Chains each area's number under the hashed cells it touches; a search walks the chains of its
 * own cells, plus the areas too big or too far out for cells, and tests each candidate's present
 * area. `reset` has to come first, since masking a cell needs `heads_` non-empty.
 */
#include "runtime/area_grid.h"

#include <algorithm>
#include <bit>

namespace rt {
namespace {

constexpr double cell_size = 64;
constexpr double longest_side = 8 * cell_size;
constexpr double farthest = 1 << 24;
constexpr std::size_t cells_per_area = 4;

std::uint32_t cell_of(double coordinate) {
    // Shifted so that no coordinate in range is negative and truncation rounds down: 0 falls in
    // cell 262144, -1 in 262143.
    return static_cast<std::uint32_t>((coordinate + farthest) / cell_size);
}

} // namespace

template <class Action>
bool area_grid::for_cells(const rect& area, Action action) const {
    constexpr rect known{-farthest, -farthest, farthest, farthest};
    // Negated as a whole, so that a NaN width or height is turned away too.
    if (!(area.width() <= longest_side && area.height() <= longest_side &&
          known.contains({area.left, area.top})))
        return false;
    constexpr std::uint32_t row_stride = 181;
    for (std::uint32_t row = cell_of(area.top); row <= cell_of(area.bottom); ++row)
        for (std::uint32_t column = cell_of(area.left); column <= cell_of(area.right); ++column)
            action((row * row_stride + column) & (heads_.size() - 1));
    return true;
}

void area_grid::reset(std::size_t expected) {
    areas_.assign(expected, {});
    // A power of two, so that `size - 1` works as a mask: 100 expected areas give 401, rounded up
    // to 512.
    heads_.assign(std::bit_ceil(expected * cells_per_area + 1), -1);
    links_.clear();
    links_.reserve(expected * cells_per_area);
    oversized_.clear();
}

void area_grid::insert(int number, const rect& area) {
    if (number >= std::ssize(areas_)) areas_.resize(number + 1);
    areas_[number] = area;
    // The links of an earlier area stay behind; `find` checks each against the present one.
    const bool fits = for_cells(area, [&](std::size_t cell) {
        links_.push_back({number, heads_[cell]});
        heads_[cell] = static_cast<int>(links_.size()) - 1;
    });
    if (!fits) oversized_.push_back(number);
}

void area_grid::find(const rect& area, int first, std::vector<int>& numbers) const {
    numbers.clear();
    const auto consider = [&](int number) {
        if (number >= first && areas_[number].overlaps(area)) numbers.push_back(number);
    };
    const bool fits = for_cells(area, [&](std::size_t cell) {
        for (int at = heads_[cell]; at >= 0; at = links_[at].next) consider(links_[at].number);
    });
    if (!fits) {
        for (int number = 0; number < std::ssize(areas_); ++number) consider(number);
        return;
    }
    for (const int number : oversized_) consider(number);
    // A number turns up once per shared cell, and colliding cells or stale links repeat it;
    // `unique` drops only adjacent repeats.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

} // namespace rt
