#pragma once

#include "runtime/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

/// Numbered areas, sorted into cells so that those near a place are found without looking at the rest.
///
/// The areas filed together lie packed cell by cell, so that a search reads one short run of memory a cell;
/// the few that move afterwards are kept in linked cells of their own.
class area_grid {
public:
    /// Forgets every area, and files each of `areas` under its place in the list. Paired up, each area's
    /// neighbours are found at once, for a crowd whose members all look for one another.
    void file(std::span<const rect> areas, bool pair_up);
    /// One that has moved, numbered as when it was filed.
    void move(int number, const rect& area);
    /// Those from `first` on whose areas overlap `area`, in rising order, written into `room`; they last
    /// until it is used again.
    std::span<const int> find(const rect& area, int first, std::vector<int>& room) const;
    /// The same as `find` from 0 with the area that `number` was filed with, which it must not have left,
    /// but without `number` itself. While none has moved they are the grid's own, and last until it files
    /// again.
    std::span<const int> find_near(int number, std::vector<int>& room) const;

    /// The neighbours that `number` was paired up with when filed, whether or not any has moved since; empty
    /// unless paired up. Only a hint of what a search will find.
    std::span<const int> paired_with(int number) const {
        if (neighbour_starts_.empty()) return {};
        const auto place = static_cast<std::size_t>(number);
        const auto first = static_cast<std::size_t>(neighbour_starts_[place]);
        return std::span(neighbours_)
            .subspan(first, static_cast<std::size_t>(neighbour_starts_[place + 1]) - first);
    }

private:
    /// A range of cells, both ends included.
    struct cells {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = -1;
        std::int64_t bottom = -1;

        std::int64_t count() const { return (right - left + 1) * (bottom - top + 1); }
    };
    struct entry {
        rect area;
        int number;
        /// Whether this cell holds the area's first column (`first_column`) and its first row
        /// (`first_row`): two areas share a part that begins in a cell where both bits are had by either.
        std::uint8_t firsts;
    };
    static constexpr std::uint8_t first_column = 1;
    static constexpr std::uint8_t first_row = 2;
    struct link {
        int number;
        int next;
    };

    /// The column or row of a coordinate within the known world.
    std::int64_t cell_of(double coordinate) const;
    /// False for an area that spans too many cells to be filed in each, or lies beyond the known world.
    bool cells_of(const rect& area, cells& spanned) const;
    std::size_t packed_cell(std::int64_t column, std::int64_t row) const;
    void pack(std::span<const rect> areas);
    /// Cell by cell, every pair of packed areas that overlap, once each, into each one's neighbours.
    void pair_up();
    /// Adds to the `packed` numbers found in `room` those of the moved and the oversized, and puts them in
    /// order unless they are already.
    std::span<const int> with_unpacked(const rect& area, int first, std::vector<int>& room,
                                       std::size_t packed, bool in_order) const;
    /// Calls `action` with the hashed cell of each cell that `area` spans; false, having done nothing, for an
    /// area that spans too many.
    template <class Action>
    bool for_moved_cells(const rect& area, Action action) const;

    double cell_size_ = 0;
    double per_cell_ = 0;
    std::vector<rect> areas_;         ///< As they stand, moved or not.
    std::vector<std::uint8_t> moved_; ///< Their packed entries are blank.
    cells box_;                       ///< The packed cells.
    std::vector<int> starts_;         ///< Per packed cell, its first entry; one more at the end.
    std::vector<entry> entries_;
    /// Per area filed together, the cells it spans, if it fits.
    struct span {
        cells spanned;
        bool fits = false;
    };
    std::vector<span> spans_;
    std::vector<int> oversized_;
    /// Per area filed together, in rising order, the others packed whose areas overlap its own: those of
    /// area n start at `neighbour_starts_[n]`. Empty unless paired up.
    std::vector<int> neighbour_starts_;
    std::vector<int> neighbours_;
    struct pair {
        int first;
        int second;
    };
    std::vector<pair> pairs_;
    /// While the neighbours are filed: the pairs in the order of their firsts and of their seconds, where
    /// each area's pairs begin in either, and where its next neighbour goes.
    std::vector<pair> by_first_;
    std::vector<pair> by_second_;
    std::vector<int> as_first_;
    std::vector<int> as_second_;
    std::vector<int> next_neighbour_;
    // The moved: per hashed cell, its latest link or -1. Each link of an area that moved on is checked
    // against where the area stands now.
    std::vector<int> heads_;
    std::vector<link> links_;
};

} // namespace rt
