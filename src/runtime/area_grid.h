#pragma once

#include "runtime/geometry.h"

#include <cstdint>
#include <vector>

namespace rt {

/// Numbered areas, sorted into cells so that those near a place are found without looking at the rest.
class area_grid {
public:
    /// Forgets every area and prepares for about `expected` new ones.
    void reset(std::size_t expected);
    /// Numbers count from 0. One that is inserted again has moved.
    void insert(int number, const rect& area);
    /// Fills `numbers` with those from `first` on whose areas overlap `area`, in rising order.
    void find(const rect& area, int first, std::vector<int>& numbers) const;

private:
    struct link {
        int number;
        int next;
    };

    /// False, having done nothing, for an area that spans too many cells to be worth it.
    template <class Action>
    bool for_cells(const rect& area, Action action) const;

    std::vector<rect> areas_;
    std::vector<int> heads_; ///< Per hashed cell, its first link or -1.
    std::vector<link> links_;
    std::vector<int> oversized_;
};

} // namespace rt
