/*
 * Gives out places for pictures from the shelves already open, then from a new shelf on a sheet
 * with height left, and last from a new sheet. Sheets are known by number, and a released number
 * is used again, so `sheets_` and `heights_filled_` keep one entry each per number.
 */
#include "platform/drawing/gl/sheet_packer.h"

#include <algorithm>

namespace platform {

sheet_packer::spot sheet_packer::place(rt::vec2 size) {
    // The sheet exactly fits its one picture, which `new_sheet` counts, and it gets no shelf.
    if (size.x > side_ || size.y > side_) return {new_sheet(size), {}};

    shelf* best = nullptr;
    // The lowest shelf that fits wastes least: a picture 20 high goes on a shelf of 24 before one
    // of 40.
    for (shelf& each : shelves_)
        if (size.y <= each.height && each.filled + size.x <= side_ && (!best || each.height < best->height))
            best = &each;
    if (best == nullptr) {
        const auto room = std::ranges::find_if(sheets_, [&](const sheet& each) {
            const auto number = static_cast<std::size_t>(&each - sheets_.data());
            // Sheets let go and sheets of a picture's own size fail this test, so neither gets
            // shelves.
            return each.size == rt::vec2{static_cast<double>(side_), static_cast<double>(side_)} &&
                   heights_filled_[number] + size.y <= side_;
        });
        const int number = room != sheets_.end()
                               ? static_cast<int>(room - sheets_.begin())
                               : new_sheet({static_cast<double>(side_), static_cast<double>(side_)});
        double& filled = heights_filled_[static_cast<std::size_t>(number)];
        best = &shelves_.emplace_back(shelf{number, filled, size.y, 0});
        filled += size.y;
    }
    ++sheets_[static_cast<std::size_t>(best->sheet)].pictures;
    const spot found{best->sheet, {best->filled, best->top}};
    best->filled += size.x;
    return found;
}

void sheet_packer::release(int number) {
    sheet& from = sheets_.at(static_cast<std::size_t>(number));
    if (--from.pictures > 0) return;
    from = {};
    heights_filled_[static_cast<std::size_t>(number)] = 0;
    // Shelves left behind would overlap new ones once the number is used again.
    std::erase_if(shelves_, [number](const shelf& each) { return each.sheet == number; });
}

int sheet_packer::new_sheet(rt::vec2 size) {
    const auto free = std::ranges::find(sheets_, rt::vec2{}, &sheet::size);
    const auto number = static_cast<std::size_t>(free - sheets_.begin());
    if (free == sheets_.end()) {
        sheets_.emplace_back();
        heights_filled_.push_back(0);
    }
    sheets_[number] = {size, size.x > side_ || size.y > side_ ? 1 : 0};
    heights_filled_[number] = 0;
    return static_cast<int>(number);
}

} // namespace platform
