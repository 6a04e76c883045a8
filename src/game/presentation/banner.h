#pragma once

#include "game/actor.h"
#include "game/presentation/text_box.h"
#include "runtime/drawing/draw_style.h"

#include <span>
#include <string_view>

namespace nilo {

/// A strip of the view, 640 pixels wide, that holds a box and its texts. It is painted on the shared surface,
/// so that box and texts fade as one picture, and stamped into the window at the game's scale.
inline constexpr double strip_width = 640;

/// One text on a strip, in strip pixels, with the interface's sheen.
struct strip_text {
    std::string_view text;
    rt::vec2 at;
    rt::font_id font;
    rt::align align = rt::align::left;
};

/// Draws nothing if every text is empty. `corner` is the strip's top left in the window.
void draw_strip(rt::canvas& target, const common_record& common, rt::vec2 corner, const text_box& box,
                std::span<const strip_text> texts, double opacity);
/// A large text in a box in the middle of the strip, `top` view pixels down the window.
void draw_headline(rt::canvas& target, const common_record& common, double top, std::string_view text,
                   double opacity);
/// The left edge of a strip in the middle of the window.
double centred_strip(const common_record& common);

/// A text in a box over the game. Banners are laid out on a strip of the view, and placed in the window.
class banner : public actor {
public:
    /// Where a banner is created makes no difference to where it shows.
    static constexpr rt::vec2 usual_place{320, 60};
    static constexpr int usual_depth = 100;

protected:
    struct layout {
        text_box box;
        rt::font_id font;
        rt::vec2 text_corner;
    };

    void draw_strip(rt::canvas& target, rt::vec2 corner, const layout& shape, std::string_view text,
                    double opacity) const;
    void draw_headline(rt::canvas& target, double top, std::string_view text, double opacity) const {
        nilo::draw_headline(target, common(), top, text, opacity);
    }
    double centred_strip() const { return nilo::centred_strip(common()); }
};

} // namespace nilo
