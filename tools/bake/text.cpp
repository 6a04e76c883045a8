/*
 * Cuts text into trimmed pieces or numbered rows and turns pieces into numbers strictly. The
 * number readers trim first and then share `parse`, which throws on anything left over.
 */
#include "bake/text.h"

#include "bake/error.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace bake {
namespace {

template <class Number>
Number parse(std::string_view text, std::string_view expected) {
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character that doesn't fit, so "12px" fails by its end, as
    // does "12.5" read as an int. Empty text and values out of range fail by the error code.
    if (failure != std::errc{} || end != last) throw error(fmt::format("\"{}\" is not {}", text, expected));
    return value;
}

} // namespace

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The min turns "not found" into the end of the text, and the step past it then ends the
        // loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = trim(text.substr(start, end - start));
        if (!piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

void for_each_row(std::string_view text, const std::function<void(std::string_view, int)>& read) {
    int number = 1;
    // A newline at the very end starts no further row, but empty rows in between are still read
    // and counted.
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        within(fmt::format("line {}", number), [&] { read(text.substr(start, end - start), number); });
        start = end + 1;
    }
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so a `to` that contains `from` isn't replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

double to_number(std::string_view text) {
    return parse<double>(trim(text), "a number");
}

int to_integer(std::string_view text) {
    return parse<int>(trim(text), "a whole number");
}

std::vector<double> to_numbers(std::string_view text) {
    std::vector<double> numbers;
    // Commas and line breaks both separate, which suits tile CSV as well as point lists like "0,0
    // 16,0".
    for (const std::string& piece : split(text, ", \t\r\n")) numbers.push_back(to_number(piece));
    return numbers;
}

} // namespace bake
