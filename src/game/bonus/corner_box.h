#pragma once

#include "game/presentation/banner.h"

#include <span>
#include <string_view>

namespace nilo {

/// The box in the top right corner of the window in which a bonus round keeps its score. It stands on a strip
/// whose right edge is 20 view pixels in from the window's; its texts are laid out in strip pixels.
struct corner_box {
    static constexpr double usual_top = 40;      ///< View pixels down the window.
    static constexpr double under_boss_bar = 96; ///< Where it makes way for a boss's health.
    /// The right end of right-aligned lines, and the rows of the upper and lower line.
    static constexpr double text_right = 619;
    static constexpr double upper_row = 11;
    static constexpr double lower_row = 31;

    double left = 0;    ///< Of the left end piece, on the strip; the middle reaches a pixel further out.
    double right = 617; ///< Of the right end piece.
    double top = usual_top;
    double alpha = 1;

    /// Draws nothing if every text is empty.
    void draw(rt::canvas& target, const common_record& common, std::span<const strip_text> texts) const;
};

/// A box just wide enough for `record`, with `current` under it, both right-aligned: the quiz's best streak
/// over the current one, the colosseum's best wave over the one being fought.
void draw_record_box(rt::canvas& target, const common_record& common, std::string_view record,
                     std::string_view current, double alpha, double top = corner_box::usual_top);

} // namespace nilo
