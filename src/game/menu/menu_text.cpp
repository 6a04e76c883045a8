/*
 * Writes the menu's text, mostly through `draw_text_outlined`. A figure inside a sentence is
 * written a second time over the finished text, at the place found by breaking the same words at
 * the same width.
 */
#include "game/menu/menu_text.h"

#include "game/presentation/outlined_text.h"
#include "ids/fonts.h"

namespace nilo {
namespace {

/// Where the letter at `place` stands, from the top left of the broken text.
rt::vec2 offset_of(const rt::canvas& ruler, const std::string& words, std::size_t place, double wrap_width) {
    std::size_t start = 0;
    double top = 0;
    for (const std::string& line : ruler.break_lines(words, wrap_width, fnt::small_1x)) {
        // The search starts where the last line ended, so it passes over whatever the break left
        // out and cannot match the same words in an earlier line.
        start = words.find(line, start);
        if (place < start + line.size())
            return {ruler.text_width(line.substr(0, place - start), fnt::small_1x), top};
        start += line.size();
        top += line_height;
    }
    // Reached when `place` is not before the end of the last line; the answer is then the left
    // edge just below the text.
    return {0, top};
}

} // namespace

void write_outlined(rt::canvas& target, rt::vec2 at, std::string_view words, rt::colour shade,
                    rt::align align) {
    draw_text_outlined(target, at, words, shade, 1, {.font = fnt::small_1x, .align = align});
}

void write_large(rt::canvas& target, rt::vec2 at, std::string_view words, rt::colour shade, rt::align align) {
    draw_text_outlined(target, at, words, shade, 1, {.font = fnt::large_1x, .align = align});
}

void write_plain(rt::canvas& target, rt::vec2 at, std::string_view words, rt::colour colour,
                 rt::align align) {
    target.text(at, words, {.font = fnt::small_1x, .align = align, .colours = colour});
}

void write_figured(rt::canvas& target, rt::vec2 at, const figured_text& text, double wrap_width) {
    const std::string words = text.before + text.figure + text.after;
    draw_text_outlined(target, at, words, ink::body, 1,
                       {.font = fnt::small_1x,
                        .align = rt::align::left,
                        .wrap_width = wrap_width,
                        .row_height = line_height});
    if (text.figure.empty()) return;
    // The length of `before` is the index of the figure's first letter: after "Adds " that is 5.
    write_outlined(target, at + offset_of(target, words, text.before.size(), wrap_width), text.figure,
                   ink::figure);
}

} // namespace nilo
