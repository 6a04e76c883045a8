/*
 * Holds the boss room's hover points and picks among them, treating columns and rows separately.
 * snap_to() finds the band that a coordinate falls in, while next_anchor() draws from the columns
 * and rows that remain once the current ones are struck out.
 */
#include "game/enemies/psy/boss/anchor_grid.h"

#include <array>
#include <limits>
#include <vector>

namespace nilo::psy {
namespace {

constexpr double beyond = std::numeric_limits<double>::infinity();

constexpr std::array<double, 6> columns{300, 620, 940, 1684, 2004, 2324};
constexpr std::array<double, 3> rows{608, 1058, 1208};
// Halfway between neighbours, a tie going to the larger.
constexpr std::array<snap_band, 6> column_bands{
    {{460, 300}, {780, 620}, {1312, 940}, {1844, 1684}, {2164, 2004}, {beyond, 2324}}};
constexpr std::array<snap_band, 3> row_bands{{{833, 608}, {1133, 1058}, {beyond, 1208}}};

double snap_axis(std::span<const snap_band> bands, double value) {
    for (const snap_band& band : bands)
        if (value < band.below) return band.value;
    return bands.back().value;
}

double other_than(std::span<const double> values, double old, rt::random_source& random) {
    std::vector<double> left;
    // The match is exact, so a coordinate off the grid excludes nothing. At least one other value
    // must remain, or there is nothing to index.
    for (const double value : values)
        if (value != old) left.push_back(value);
    return left[random.integer(0, static_cast<int>(left.size()) - 1)];
}

} // namespace

const anchor_grid howling_grid{columns, rows, column_bands, row_bands};

rt::vec2 snap_to(const anchor_grid& grid, rt::vec2 place) {
    return {snap_axis(grid.column_bands, place.x), snap_axis(grid.row_bands, place.y)};
}

rt::vec2 next_anchor(const anchor_grid& grid, rt::vec2 from, rt::random_source& random) {
    // From (300, 608), five columns and two rows remain, which makes ten possible points.
    const double column = other_than(grid.columns, from.x, random);
    return {column, other_than(grid.rows, from.y, random)};
}

} // namespace nilo::psy
