#pragma once

#include "game/actor.h"
#include "game/presentation/text_box.h"

#include <string_view>

namespace nilo {

/// A text in a box over the game. Banners are laid out on a strip of the view, and placed in the window.
class banner : public actor {
public:
    /// Where a banner is created makes no difference to where it shows.
    static constexpr rt::vec2 usual_place{320, 60};
    static constexpr int usual_depth = 100;

protected:
    static constexpr double strip_width = 640;

    struct layout {
        text_box box;
        rt::font_id font;
        rt::vec2 text_corner;
    };

    /// Box and text fade as one picture. `corner` is the strip's top left in the window.
    void draw_strip(rt::canvas& target, rt::vec2 corner, const layout& shape, std::string_view text,
                    double opacity) const;
    /// A large text in the middle of the strip, `top` view pixels down the window.
    void draw_headline(rt::canvas& target, double top, std::string_view text, double opacity) const;
    /// The left edge of a strip in the middle of the window.
    double centred_strip() const;
};

} // namespace nilo
