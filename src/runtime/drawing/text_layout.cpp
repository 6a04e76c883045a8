/*
 * Measures text and cuts it into rows by the advances in a font's glyph table. Each call to
 * line_breaker::next takes one row off the front of what remains, and text_extent repeats that
 * until nothing is left. The rows are views into the caller's text, which must outlive them.
 */
#include "runtime/drawing/text_layout.h"

#include "runtime/files/assets.h"

#include <algorithm>

namespace rt {
namespace {

/// How many letters of `line` go on its first row.
std::size_t fitting_length(const font_asset& font, std::string_view line, double wrap_width) {
    std::size_t last_space = std::string_view::npos;
    double width = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (const glyph* shape = find_glyph(font, line[at])) width += shape->advance;
        // A space may overhang the limit; only another letter sends the row back. With advances of
        // 10 and a limit of 35, "ab cd" reaches 40 at 'c' and returns 2.
        if (line[at] == ' ')
            last_space = at;
        else if (width > wrap_width && last_space != std::string_view::npos)
            return last_space;
    }
    return line.size();
}

} // namespace

const glyph* find_glyph(const font_asset& font, char letter) {
    const auto code = static_cast<unsigned char>(letter);
    return code < font.glyphs.size() && font.glyphs[code].present ? &font.glyphs[code] : nullptr;
}

double line_width(const font_asset& font, std::string_view line) {
    double width = 0;
    for (const char letter : line)
        if (const glyph* shape = find_glyph(font, letter)) width += shape->advance;
    return width;
}

std::optional<std::string_view> line_breaker::next() {
    if (done_) return std::nullopt;
    std::string_view line = rest_.substr(0, rest_.find('\n'));
    if (wrap_width_ > 0) line = line.substr(0, fitting_length(font_, line, wrap_width_));
    done_ = line.size() == rest_.size();
    // The '\n' or space that ended the row goes too. After a final '\n' the rest is empty, which
    // still gives one last empty row.
    if (!done_) rest_.remove_prefix(line.size() + 1);
    return line;
}

vec2 text_extent(const font_asset& font, std::string_view text, double wrap_width, double row_height) {
    vec2 extent;
    line_breaker lines(font, text, wrap_width);
    while (const auto line = lines.next()) {
        extent.x = std::max(extent.x, line_width(font, *line));
        extent.y += row_height;
    }
    return extent;
}

} // namespace rt
