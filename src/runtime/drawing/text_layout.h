#pragma once

#include "runtime/geometry.h"

#include <optional>
#include <string_view>

namespace rt {

struct font_asset;
struct glyph;

/// Null for a letter that the font lacks; such a letter takes no room.
const glyph* find_glyph(const font_asset& font, char letter);

/// The width of one line; spaces count, trailing ones too.
double line_width(const font_asset& font, std::string_view line);

/// Hands out a text line by line. Lines end at '\n' and, given a `wrap_width` above 0, at the last space
/// that keeps them within it; a single word that is too wide stays whole.
class line_breaker {
public:
    line_breaker(const font_asset& font, std::string_view text, double wrap_width)
        : font_(font), rest_(text), wrap_width_(wrap_width), done_(text.empty()) {}

    std::optional<std::string_view> next();

private:
    const font_asset& font_;
    std::string_view rest_;
    double wrap_width_;
    bool done_;
};

/// The widest line, and the height of all the rows.
vec2 text_extent(const font_asset& font, std::string_view text, double wrap_width, double row_height);

} // namespace rt
