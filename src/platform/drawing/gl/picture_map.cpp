/*
 * Numbers the catalogue's distinct pictures, groups them into sets and finds the picture that a
 * rectangle of texels was cut from. The constructor gathers the pictures first, then notes which
 * sets touch each page, and last builds a grid for each page, which `find` uses to look at a few
 * candidates instead of them all. Nothing changes after construction, so picture and set numbers
 * stay valid as long as the map.
 */
#include "platform/drawing/gl/picture_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace platform {
namespace {

double area_of(const rt::rect& area) {
    return area.width() * area.height();
}

} // namespace

picture_map::picture_map(const rt::asset_lists& assets)
    : sets_on_(assets.pages.size()), grids_(assets.pages.size()) {
    std::map<std::tuple<int, double, double, double, double>, int> seen;
    const auto add = [&](const rt::picture& image) {
        if (image.texels.empty()) return;
        const rt::rect& at = image.texels;
        // The key is the page and the exact rectangle. A repeat keeps its first number and set, so
        // a picture is in one set only, and a sprite whose frames were all seen before has an
        // empty set.
        const auto [place, added] = seen.try_emplace({image.page, at.left, at.top, at.right, at.bottom},
                                                     static_cast<int>(pieces_.size()));
        if (!added) return;
        const int set = static_cast<int>(sets_.size()) - 1;
        pieces_.push_back({image.page, at, set});
        sets_.back().push_back(place->second);
    };
    for (const rt::sprite_asset& sprite : assets.sprites) {
        // The set is added even if no picture joins it, so sets are numbered by sprite, and then
        // by font after the last sprite.
        sets_.emplace_back();
        for (const rt::picture& frame : sprite.frames) add(frame);
    }
    for (const rt::font_asset& font : assets.fonts) {
        sets_.emplace_back();
        for (const rt::glyph& letter : font.glyphs)
            if (letter.present) add(letter.image);
    }

    for (int set = 0; set < set_count(); ++set) {
        for (const int number : sets_[static_cast<std::size_t>(set)]) {
            std::vector<int>& sets = sets_on_[static_cast<std::size_t>(at(number).page)];
            // Sets are visited in rising order, so a repeat can only be the last entry of the
            // page's list.
            if (sets.empty() || sets.back() != set) sets.push_back(set);
        }
    }
    for (std::size_t page = 0; page < assets.pages.size(); ++page)
        index_page(static_cast<int>(page), assets.pages[page].width, assets.pages[page].height);
}

void picture_map::index_page(int page, int width, int height) {
    grid& cells = grids_[static_cast<std::size_t>(page)];
    // Rounded up, so a width of 130 takes 3 columns of 64. Even an empty page keeps one square, as
    // the clamps here and in `find` need a count of at least 1.
    cells.columns = std::max(1, (width + cell_side - 1) / cell_side);
    cells.rows = std::max(1, (height + cell_side - 1) / cell_side);
    const auto cell_range = [&](double low, double high, int count) {
        const auto first = static_cast<int>(std::floor(low / cell_side));
        const auto last = static_cast<int>(std::floor(high / cell_side));
        // Both ends count: a picture from 60 to 128 is listed in columns 0, 1 and 2. A rectangle
        // of no width on its right edge, which `holds` accepts, is thus still found.
        return std::pair{std::clamp(first, 0, count - 1), std::clamp(last, 0, count - 1)};
    };
    // Counted first, then filled in place, so that each square's list lies in one array.
    std::vector<int> counts(static_cast<std::size_t>(cells.columns * cells.rows) + 1);
    for (const bool filling : {false, true}) {
        for (int number = 0; number < std::ssize(pieces_); ++number) {
            const piece& each = at(number);
            if (each.page != page) continue;
            const auto [left, right] = cell_range(each.texels.left, each.texels.right, cells.columns);
            const auto [top, bottom] = cell_range(each.texels.top, each.texels.bottom, cells.rows);
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const auto cell = static_cast<std::size_t>(row * cells.columns + column);
                    if (filling)
                        cells.pictures[static_cast<std::size_t>(counts[cell]++)] = number;
                    else
                        ++counts[cell + 1];
                }
            }
        }
        if (!filling) {
            // Each count was put one place late, so the sums are starting points: squares with 2,
            // 0 and 1 pictures give 0, 2, 2, 3. `starts` is copied now because the filling round
            // moves `counts` on as it writes.
            std::partial_sum(counts.begin(), counts.end(), counts.begin());
            cells.starts = counts;
            cells.pictures.resize(static_cast<std::size_t>(counts.back()));
        }
    }
}

bool picture_map::holds(int number, const rt::rect& texels) const {
    const rt::rect& outer = at(number).texels;
    return outer.left <= texels.left && texels.right <= outer.right && outer.top <= texels.top &&
           texels.bottom <= outer.bottom;
}

int picture_map::find(int page, const rt::rect& texels) const {
    if (page < 0 || page >= std::ssize(grids_)) return none;
    const grid& cells = grids_[static_cast<std::size_t>(page)];
    // The top left corner's square is enough: a picture that holds the whole rectangle holds that
    // corner, and so is listed there. The clamp matches the one in `index_page`.
    const int column =
        std::clamp(static_cast<int>(std::floor(texels.left / cell_side)), 0, cells.columns - 1);
    const int row = std::clamp(static_cast<int>(std::floor(texels.top / cell_side)), 0, cells.rows - 1);
    const auto cell = static_cast<std::size_t>(row * cells.columns + column);
    int best = none;
    for (int at_cell = cells.starts[cell]; at_cell < cells.starts[cell + 1]; ++at_cell) {
        const int number = cells.pictures[static_cast<std::size_t>(at_cell)];
        const rt::rect& candidate = at(number).texels;
        // On equal areas the first one stays, which has the lower number.
        if (holds(number, texels) && (best == none || area_of(candidate) < area_of(at(best).texels)))
            best = number;
    }
    return best;
}

} // namespace platform
