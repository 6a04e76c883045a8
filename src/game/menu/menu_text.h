#pragma once

#include "game/core/capitals.h"
#include "game/presentation/palette.h"
#include "runtime/drawing/draw_style.h"

#include <string>

namespace rt {
class canvas;
}

// How the pause pages write. All but `write_large` use the small font.
namespace nilo {

namespace ink {
inline constexpr rt::colour body = palette::dream_blue;
inline constexpr rt::colour title = rt::rgb(0xFF0000);
inline constexpr rt::colour heading = rt::rgb(0xA0A0A0);
inline constexpr rt::colour figure = rt::rgb(0x008000); ///< The number that matters in a description.
inline constexpr rt::colour label = rt::rgb(0xB4B4FF);
inline constexpr rt::colour chosen = rt::rgb(0xFFD54A);
} // namespace ink

inline constexpr double line_height = 15;
// How far the middle of a capital lies below the top of its text.
inline constexpr double small_capitals_middle = 7;
inline constexpr double large_capitals_middle = 10;

/// Outlined, with a sheen from white to `shade`.
void write_outlined(rt::canvas& target, rt::vec2 at, std::string_view words, rt::colour shade = ink::body,
                    rt::align align = rt::align::left);
/// Likewise.
void write_large(rt::canvas& target, rt::vec2 at, std::string_view words, rt::colour shade = ink::body,
                 rt::align align = rt::align::left);
void write_plain(rt::canvas& target, rt::vec2 at, std::string_view words, rt::colour colour = ink::label,
                 rt::align align = rt::align::left);

/// Words with a figure among them, which may be empty.
struct figured_text {
    std::string before;
    std::string figure{};
    std::string after{};
};

/// Outlined, with the figure written again in green wherever the line breaks have put it.
/// A `wrap_width` of 0 keeps the text on one line.
void write_figured(rt::canvas& target, rt::vec2 at, const figured_text& text, double wrap_width = 0);

} // namespace nilo
