#pragma once

#include "runtime/files/assets.h"

#include <vector>

namespace platform {

/// Every picture of the catalogue by the texels it takes on its page, and the sets that are best held
/// together: a sprite's frames, which an animation draws one after another, and a font's glyphs. A picture
/// that two sprites share belongs to the first.
class picture_map {
public:
    static constexpr int none = -1;

    struct piece {
        int page = 0;
        rt::rect texels;
        int set = 0;
    };

    explicit picture_map(const rt::asset_lists& assets);

    /// The smallest picture on `page` that holds all of `texels`, or `none`.
    int find(int page, const rt::rect& texels) const;

    /// Whether the picture holds all of `texels`.
    bool holds(int number, const rt::rect& texels) const;
    const piece& at(int number) const { return pieces_[static_cast<std::size_t>(number)]; }
    std::size_t picture_count() const { return pieces_.size(); }
    int set_count() const { return static_cast<int>(sets_.size()); }
    const std::vector<int>& set(int number) const { return sets_[static_cast<std::size_t>(number)]; }
    /// The sets with a picture on `page`.
    const std::vector<int>& sets_on(int page) const { return sets_on_[static_cast<std::size_t>(page)]; }

private:
    /// Each page is cut into squares of this side, and each square lists the pictures that reach into it.
    static constexpr int cell_side = 64;

    struct grid {
        int columns = 0;
        int rows = 0;
        std::vector<int> starts; ///< Where each square's pictures begin in `pictures`, and one past the last.
        std::vector<int> pictures;
    };

    void add(const rt::picture& image, int set);
    void index_page(int page, int width, int height);

    std::vector<piece> pieces_;
    std::vector<std::vector<int>> sets_;
    std::vector<std::vector<int>> sets_on_;
    std::vector<grid> grids_;
};

} // namespace platform
