#pragma once

#include "runtime/geometry.h"

#include <vector>

namespace platform {

/// Room for pictures on square sheets of one side, each picture on a shelf of pictures no shorter than it, in
/// a row from the left; a picture wider or taller than a sheet gets a sheet of its own size. Room that a
/// picture leaves is not given out again: a sheet is let go when the last picture on it is.
class sheet_packer {
public:
    struct spot {
        int sheet = 0;
        rt::vec2 corner;
    };
    struct sheet {
        rt::vec2 size; ///< Nothing for a sheet let go, whose number a new one takes.
        int pictures = 0;
    };

    explicit sheet_packer(int side) : side_(side) {}

    spot place(rt::vec2 size);
    /// One picture on `sheet` is let go.
    void release(int sheet);

    const std::vector<sheet>& sheets() const { return sheets_; }

private:
    struct shelf {
        int sheet = 0;
        double top = 0;
        double height = 0;
        double filled = 0; ///< Across, from the left.
    };

    int new_sheet(rt::vec2 size);

    int side_;
    std::vector<sheet> sheets_;
    std::vector<shelf> shelves_;
    std::vector<double> heights_filled_; ///< By sheet: how far down its shelves reach.
};

} // namespace platform
