/*
 * Cuts pictures down to what shows and packs them onto as few and as small pages as it can find.
 * `trim` produces the cutouts, with their place in the drawing's own units, and `pack` sorts them,
 * stores identical ones once and tries several page widths. Within a page a skyline gives out
 * places from the top. Each picture gets a border of `extrusion` texels, which is reserved in
 * `place` and painted in `stamp`, so the two must agree.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace bake {
namespace {

/// Whether nothing shows through an 0xAARRGGBB pixel.
bool covers(std::uint32_t pixel) {
    constexpr std::uint32_t alpha_shift = 24;
    constexpr std::uint32_t full_alpha = 0xFF;
    return pixel >> alpha_shift == full_alpha;
}

struct spot {
    int x = 0;
    int y = 0;
};

/// Fills a page from the top, remembering how far down each column is used.
class skyline {
public:
    skyline(int width, int height) : depths_(width), height_(height) {}

    /// Takes the highest free place of this size.
    std::optional<spot> take(int width, int height) {
        std::optional<spot> best;
        for (int x = 0; x + width <= std::ssize(depths_); ++x) {
            // Starting one column further left covers a column of the same depth, so it's never
            // worse. With depths 5 5 0 0 0 and a width of 2, only columns 0 and 2 are tried, and 2
            // wins with y 0.
            if (x > 0 && depths_[x] == depths_[x - 1]) continue;
            const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + width);
            if (y + height <= height_ && (!best || y < best->y)) best = spot{x, y};
        }
        if (!best) return best;
        // All the columns sink to the new bottom edge, so gaps beneath a picture are lost for
        // good.
        std::fill_n(depths_.begin() + best->x, width, best->y + height);
        used_ = {std::max(used_.x, best->x + width), std::max(used_.y, best->y + height)};
        return best;
    }

    spot used() const { return used_; }

private:
    std::vector<int> depths_;
    int height_;
    // The right and bottom ends of what has been taken; `pack` cuts the page to this size.
    spot used_;
};

/// Where every picture goes on pages of one width.
struct layout {
    std::vector<skyline> pages;
    std::vector<rt::picture> pictures;

    /// Texels, with a charge for each page: every one more breaks batches.
    long cost() const {
        // Another page pays off only if it saves more than 262144 texels.
        constexpr long page_charge = 512 * 512;
        long total = 0;
        for (const skyline& page : pages) total += page.used().x * page.used().y + page_charge;
        return total;
    }

    void place(const image& pixels, spot page_size) {
        // Earlier pages are tried first, and a new one is added when none has room. The loop ends
        // only if an empty page can hold the picture with its border, which `tightest_layout`
        // ensures through its page size.
        for (int page = 0;; ++page) {
            if (page == std::ssize(pages)) pages.emplace_back(page_size.x, page_size.y);
            const auto at = pages[page].take(pixels.width + 2 * extrusion, pixels.height + 2 * extrusion);
            if (!at) continue;
            const double left = at->x + extrusion;
            const double top = at->y + extrusion;
            const bool opaque = std::ranges::all_of(pixels.pixels, covers);
            // The border is left out of the texels. Pictures are appended in the order of the
            // calls, which `pack` uses to match them with its images.
            pictures.push_back({page, {left, top, left + pixels.width, top + pixels.height}, {}, opaque});
            return;
        }
    }
};

layout tightest_layout(const std::vector<const image*>& images) {
    constexpr int width_step = 256;
    spot largest;
    for (const image* pixels : images)
        largest = {std::max(largest.x, pixels->width + 2 * extrusion),
                   std::max(largest.y, pixels->height + 2 * extrusion)};
    const int height = std::max(page_side, largest.y);
    // The widest page is a multiple of 256 if a picture exceeds `page_side`: 1100 is rounded up to
    // 1280. From there the widths shrink by 256 for as long as the largest picture fits, and a tie
    // keeps the wider page.
    const int widest = std::max(page_side, (largest.x + width_step - 1) / width_step * width_step);
    std::optional<layout> best;
    for (int width = widest; width > 0 && width >= largest.x; width -= width_step) {
        layout attempt;
        for (const image* pixels : images) attempt.place(*pixels, {width, height});
        if (!best || attempt.cost() < best->cost()) best = std::move(attempt);
    }
    return best.value();
}

void stamp(const image& pixels, const rt::rect& texels, image& page) {
    const spot corner{static_cast<int>(texels.left), static_cast<int>(texels.top)};
    for (int y = -extrusion; y < pixels.height + extrusion; ++y)
        for (int x = -extrusion; x < pixels.width + extrusion; ++x)
            page.at(corner.x + x, corner.y + y) =
                pixels.at(std::clamp(x, 0, pixels.width - 1), std::clamp(y, 0, pixels.height - 1));
}

} // namespace

cutout trim(const image& whole, rt::vec2 corner, double density) {
    // The bounds start inside out, so the first visible pixel sets both corners.
    spot from{whole.width, whole.height};
    spot to;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y) == 0) continue;
            from = {std::min(from.x, x), std::min(from.y, y)};
            to = {std::max(to.x, x + 1), y + 1};
        }
    // No pixel was found, so there is nothing to cut out.
    if (to.y == 0) return {};
    const int rim = static_cast<int>(std::ceil(outline_rim * density));
    from = {std::max(from.x - rim, 0), std::max(from.y - rim, 0)};
    to = {std::min(to.x + rim, whole.width), std::min(to.y + rim, whole.height)};

    // Pixels are divided by the density and then moved: at density 2 and with the corner at x -16,
    // pixels 10 to 50 cover -11 to 9.
    cutout result{image(to.x - from.x, to.y - from.y),
                  rt::rect{from.x / density, from.y / density, to.x / density, to.y / density}.moved(corner)};
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) result.pixels.at(x - from.x, y - from.y) = whole.at(x, y);
    return result;
}

atlas pack(const std::vector<cutout>& cutouts) {
    std::vector<std::size_t> tallest_first(cutouts.size());
    std::iota(tallest_first.begin(), tallest_first.end(), 0);
    // Empty cutouts take no space, but keep a default picture so that the result has the same
    // indices as the input.
    std::erase_if(tallest_first, [&](std::size_t i) { return cutouts[i].area.empty(); });
    // Sorting by the pixels too brings identical pictures together.
    std::ranges::stable_sort(tallest_first, std::greater{}, [&](std::size_t i) {
        return std::tie(cutouts[i].pixels.height, cutouts[i].pixels.width, cutouts[i].pixels.pixels);
    });
    std::vector<const image*> distinct;
    std::vector<std::size_t> stored_as(cutouts.size());
    for (const std::size_t i : tallest_first) {
        // Equal pictures are neighbours after sorting, so comparing with the last one is enough.
        // If cutouts 0 and 2 are identical and taller than 1, `stored_as` becomes 0, 1, 0.
        if (distinct.empty() || *distinct.back() != cutouts[i].pixels) distinct.push_back(&cutouts[i].pixels);
        stored_as[i] = distinct.size() - 1;
    }

    const layout places = tightest_layout(distinct);
    atlas result{.pictures = std::vector<rt::picture>(cutouts.size())};
    for (const skyline& page : places.pages) result.pages.emplace_back(page.used().x, page.used().y);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        stamp(*distinct[i], places.pictures[i].texels, result.pages[places.pictures[i].page]);
    for (const std::size_t i : tallest_first) {
        result.pictures[i] = places.pictures[stored_as[i]];
        // Identical pictures share their texels, but each has its own place in the drawing.
        result.pictures[i].area = cutouts[i].area;
    }
    return result;
}

} // namespace bake
