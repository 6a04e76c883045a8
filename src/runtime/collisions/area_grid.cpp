#include "runtime/collisions/area_grid.h"

#include <algorithm>
#include <bit>

namespace rt {
namespace {

constexpr double smallest_cell = 64;
constexpr double longest_side_in_cells = 8;
constexpr double farthest = 1 << 24;
// Room for the cells that a crowd spread thinly over a wide room would need: past it, cells grow.
constexpr std::int64_t cells_per_area = 4;
constexpr std::int64_t fewest_cells = 1024;
/// The number of a packed entry whose area has moved on: below every `first`.
constexpr int blank = -1;

/// Two of an area's edges side by side, compared with another's two at once.
using edge_pair = double __attribute__((vector_size(2 * sizeof(double))));
edge_pair near_edges(const rect& area) {
    return edge_pair{area.left, area.top};
}
edge_pair far_edges(const rect& area) {
    return edge_pair{area.right, area.bottom};
}

} // namespace

std::int64_t area_grid::cell_of(double coordinate) const {
    // Cells are a power of two wide, so the product is exactly the quotient.
    return static_cast<std::int64_t>((coordinate + farthest) * per_cell_);
}

bool area_grid::cells_of(const rect& area, cells& spanned) const {
    constexpr rect known{-farthest, -farthest, farthest, farthest};
    const double longest_side = longest_side_in_cells * cell_size_;
    if (!(area.width() <= longest_side && area.height() <= longest_side &&
          known.contains({area.left, area.top})))
        return false;
    spanned = {cell_of(area.left), cell_of(area.top), cell_of(area.right), cell_of(area.bottom)};
    return true;
}

std::size_t area_grid::packed_cell(std::int64_t column, std::int64_t row) const {
    return static_cast<std::size_t>((row - box_.top) * (box_.right - box_.left + 1) + column - box_.left);
}

void area_grid::file(std::span<const rect> areas, bool pair_up) {
    areas_.assign(areas.begin(), areas.end());
    moved_.assign(areas_.size(), 0);
    oversized_.clear();
    heads_.clear();
    links_.clear();
    pack(areas);
    neighbour_starts_.clear();
    neighbours_.clear();
    if (pair_up) this->pair_up();
}

void area_grid::pack(std::span<const rect> areas) {
    const std::int64_t most_cells = std::max(fewest_cells, cells_per_area * std::ssize(areas));
    spans_.resize(areas.size());
    for (cell_size_ = smallest_cell;; cell_size_ *= 2) {
        per_cell_ = 1 / cell_size_;
        bool any = false;
        for (std::size_t number = 0; number < areas.size(); ++number) {
            span& own = spans_[number];
            own.fits = cells_of(areas[number], own.spanned);
            if (!own.fits) continue;
            const cells& spanned = own.spanned;
            box_ = any ? cells{std::min(box_.left, spanned.left), std::min(box_.top, spanned.top),
                               std::max(box_.right, spanned.right), std::max(box_.bottom, spanned.bottom)}
                       : spanned;
            any = true;
        }
        if (!any) box_ = {};
        if (box_.count() <= most_cells) break;
    }

    // Counted cell by cell, then filed from the last number down into the end of each cell's run, so that
    // every run comes out in rising order.
    const auto cell_count = static_cast<std::size_t>(box_.count());
    starts_.assign(cell_count + 1, 0);
    const auto for_each_cell = [this](const cells& spanned, auto action) {
        for (std::int64_t row = spanned.top; row <= spanned.bottom; ++row) {
            const auto row_first = static_cast<std::uint8_t>(row == spanned.top ? first_row : 0);
            for (std::int64_t column = spanned.left; column <= spanned.right; ++column)
                action(packed_cell(column, row),
                       static_cast<std::uint8_t>(row_first | (column == spanned.left ? first_column : 0)));
        }
    };
    for (const span& each : spans_)
        if (each.fits)
            for_each_cell(each.spanned,
                          [this](std::size_t cell, std::uint8_t /*firsts*/) { ++starts_[cell]; });
    for (std::size_t cell = 1; cell < cell_count; ++cell) starts_[cell] += starts_[cell - 1];
    if (cell_count > 0) starts_[cell_count] = starts_[cell_count - 1];
    entries_.resize(static_cast<std::size_t>(starts_[cell_count]));
    for (auto number = static_cast<int>(areas.size()) - 1; number >= 0; --number) {
        const rect& each = areas[static_cast<std::size_t>(number)];
        const span& own = spans_[static_cast<std::size_t>(number)];
        if (!own.fits) {
            oversized_.push_back(number);
            continue;
        }
        for_each_cell(own.spanned, [&](std::size_t cell, std::uint8_t firsts) {
            // Field by field: made whole first, it was written out and read back in a piece that
            // straddled two of its fields, which the processor stalls on.
            entry& filed = entries_[static_cast<std::size_t>(--starts_[cell])];
            filed.area = each;
            filed.number = number;
            filed.firsts = firsts;
        });
    }
}

void area_grid::pair_up() {
    // Cell by cell, the pairs whose areas overlap and whose shared part begins in this cell, so that a pair
    // that shares several cells is taken once; without branches as in `find`. Both areas span the cell, so
    // the shared part's first column is the later of their first columns, and this cell's only if it is
    // either's; the same for the rows.
    constexpr std::uint8_t both_firsts = first_column | first_row;
    std::size_t paired = 0;
    const auto cell_count = starts_.size() - 1;
    for (std::size_t cell = 0; cell < cell_count; ++cell) {
        const auto begin = static_cast<std::size_t>(starts_[cell]);
        const auto end = static_cast<std::size_t>(starts_[cell + 1]);
        if (end - begin < 2) continue;
        const std::size_t most = paired + (end - begin) * (end - begin - 1) / 2;
        if (pairs_.size() < most) pairs_.resize(most);
        for (std::size_t at = begin; at < end; ++at) {
            const entry& one = entries_[at];
            // The columns and the rows side by side: two compares a pair, not four.
            const edge_pair one_near = near_edges(one.area);
            const edge_pair one_far = far_edges(one.area);
            for (std::size_t later = at + 1; later < end; ++later) {
                const entry& other = entries_[later];
                pairs_[paired] = {one.number, other.number};
                const auto overlap = (one_near < far_edges(other.area)) & (near_edges(other.area) < one_far);
                // Each lane is all ones where it holds, so its lowest bit tells.
                paired += static_cast<std::size_t>((overlap[0] & overlap[1] & 1) &
                                                   ((one.firsts | other.firsts) == both_firsts));
            }
        }
    }

    // Counted, then filed in rising order without sorting a list. Of a pair the first is the lower number, so
    // an area's neighbours are those it is the second of, then those it is the first of. Taken in the order
    // of their firsts, the pairs give each second its lower neighbours in rising order; in the order of their
    // seconds, each first its higher ones. Sorted insertion by insertion, the lists cost a wrong guess at the
    // end of every other.
    const auto place = [](int number) { return static_cast<std::size_t>(number); };
    const std::size_t size = areas_.size();
    const std::span found(pairs_.data(), paired);
    as_first_.assign(size + 1, 0);
    as_second_.assign(size + 1, 0);
    for (const pair& each : found) {
        ++as_first_[place(each.first) + 1];
        ++as_second_[place(each.second) + 1];
    }
    neighbour_starts_.assign(size + 1, 0);
    for (std::size_t number = 1; number <= size; ++number) {
        as_first_[number] += as_first_[number - 1];
        as_second_[number] += as_second_[number - 1];
        neighbour_starts_[number] = as_first_[number] + as_second_[number];
    }
    by_first_.resize(paired);
    by_second_.resize(paired);
    for (const pair& each : found) {
        by_first_[place(as_first_[place(each.first)]++)] = each;
        by_second_[place(as_second_[place(each.second)]++)] = each;
    }
    neighbours_.resize(place(neighbour_starts_[size]));
    std::vector<int>& next = next_neighbour_;
    next.assign(neighbour_starts_.begin(), neighbour_starts_.end() - 1);
    for (const pair& each : by_first_) neighbours_[place(next[place(each.second)]++)] = each.first;
    for (const pair& each : by_second_) neighbours_[place(next[place(each.first)]++)] = each.second;
}

template <class Action>
bool area_grid::for_moved_cells(const rect& area, Action action) const {
    cells spanned;
    if (!cells_of(area, spanned)) return false;
    constexpr std::uint64_t row_stride = 181;
    for (std::int64_t row = spanned.top; row <= spanned.bottom; ++row)
        for (std::int64_t column = spanned.left; column <= spanned.right; ++column)
            action((static_cast<std::uint64_t>(row) * row_stride + static_cast<std::uint64_t>(column)) &
                   (heads_.size() - 1));
    return true;
}

void area_grid::move(int number, const rect& area) {
    const auto place = static_cast<std::size_t>(number);
    cells spanned;
    if (moved_[place] == 0 && cells_of(areas_[place], spanned)) {
        // Its packed entries go blank, and from now on it is found among the moved.
        for (std::int64_t row = spanned.top; row <= spanned.bottom; ++row) {
            for (std::int64_t column = spanned.left; column <= spanned.right; ++column) {
                const std::size_t cell = packed_cell(column, row);
                const auto run =
                    std::span(entries_).subspan(static_cast<std::size_t>(starts_[cell]),
                                                static_cast<std::size_t>(starts_[cell + 1] - starts_[cell]));
                for (entry& each : run)
                    if (each.number == number) each.number = blank;
            }
        }
    }
    areas_[place] = area;
    moved_[place] = 1;
    if (heads_.empty())
        heads_.assign(std::bit_ceil(static_cast<std::size_t>(cells_per_area) * areas_.size() + 1), -1);
    const bool fits = for_moved_cells(area, [&](std::size_t cell) {
        links_.push_back({number, heads_[cell]});
        heads_[cell] = static_cast<int>(links_.size()) - 1;
    });
    if (!fits) oversized_.push_back(number);
}

std::span<const int> area_grid::find(const rect& area, int first, std::vector<int>& room) const {
    cells wanted;
    if (!cells_of(area, wanted)) {
        std::size_t found = 0;
        for (int number = 0; number < std::ssize(areas_); ++number) {
            if (number < first || !areas_[static_cast<std::size_t>(number)].overlaps(area)) continue;
            if (found == room.size()) room.push_back(number);
            room[found++] = number;
        }
        return {room.data(), found};
    }

    const cells searched{std::max(wanted.left, box_.left), std::max(wanted.top, box_.top),
                         std::min(wanted.right, box_.right), std::min(wanted.bottom, box_.bottom)};
    std::size_t most = 0;
    for (std::int64_t row = searched.top; row <= searched.bottom && searched.left <= searched.right; ++row)
        most += static_cast<std::size_t>(starts_[packed_cell(searched.right + 1, row)] -
                                         starts_[packed_cell(searched.left, row)]);
    // The room only grows, so that filling it never has to clear it first.
    if (room.size() < most) room.resize(most);
    std::size_t found = 0;
    for (std::int64_t row = searched.top; row <= searched.bottom; ++row) {
        for (std::int64_t column = searched.left; column <= searched.right; ++column) {
            // Without branches: whether an entry overlaps is as likely as not, and guessing wrong costs
            // more than the test.
            const std::size_t cell = packed_cell(column, row);
            const auto begin = static_cast<std::size_t>(starts_[cell]);
            const auto end = static_cast<std::size_t>(starts_[cell + 1]);
            for (std::size_t at = begin; at < end; ++at) {
                const entry& each = entries_[at];
                room[found] = each.number;
                found += static_cast<std::size_t>(
                    (each.area.left < area.right) & (area.left < each.area.right) &
                    (each.area.top < area.bottom) & (area.top < each.area.bottom) & (each.number >= first));
            }
        }
    }
    // One cell's run is in rising order already, each number once.
    return with_unpacked(area, first, room, found,
                         searched.left >= searched.right && searched.top >= searched.bottom);
}

std::span<const int> area_grid::find_near(int number, std::vector<int>& room) const {
    const auto place = static_cast<std::size_t>(number);
    if (neighbour_starts_.empty() || moved_[place] != 0 || !spans_[place].fits) {
        const std::span<const int> found = find(areas_[place], 0, room);
        const auto others = std::remove(room.begin(), room.begin() + std::ssize(found), number);
        return {room.data(), static_cast<std::size_t>(others - room.begin())};
    }
    const auto first = static_cast<std::size_t>(neighbour_starts_[place]);
    const auto last = static_cast<std::size_t>(neighbour_starts_[place + 1]);
    // Until one moves, the neighbours are as they were paired up.
    if (heads_.empty() && oversized_.empty()) return std::span(neighbours_).subspan(first, last - first);
    if (room.size() < last - first) room.resize(last - first);
    // Those that have moved since are blank among the packed, and found where they stand now.
    std::size_t found = 0;
    for (std::size_t at = first; at < last; ++at) {
        const int each = neighbours_[at];
        room[found] = each;
        found += static_cast<std::size_t>(moved_[static_cast<std::size_t>(each)] == 0);
    }
    return with_unpacked(areas_[place], 0, room, found, true);
}

std::span<const int> area_grid::with_unpacked(const rect& area, int first, std::vector<int>& room,
                                              std::size_t packed, bool in_order) const {
    std::size_t found = packed;
    const auto consider = [&](int number) {
        if (number < first || !areas_[static_cast<std::size_t>(number)].overlaps(area)) return;
        if (found == room.size()) room.push_back(number);
        room[found++] = number;
    };
    if (!heads_.empty()) {
        for_moved_cells(area, [&](std::size_t cell) {
            for (int at = heads_[cell]; at >= 0; at = links_[static_cast<std::size_t>(at)].next)
                consider(links_[static_cast<std::size_t>(at)].number);
        });
    }
    for (const int number : oversized_) consider(number);
    const std::span numbers(room.data(), found);
    if (in_order && found == packed) return numbers;
    std::sort(numbers.begin(), numbers.end());
    return numbers.first(
        static_cast<std::size_t>(std::unique(numbers.begin(), numbers.end()) - numbers.begin()));
}

} // namespace rt
