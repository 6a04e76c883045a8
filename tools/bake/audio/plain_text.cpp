#include "bake/audio/plain_text.h"

#include "bake/error.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace bake {

void for_each_line_of_words(std::string_view text, const std::function<void(const line_of_words&)>& read) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream letters(line);
        line_of_words words;
        for (std::string word; letters >> word && !word.starts_with('#');) words.push_back(word);
        if (!words.empty()) within(fmt::format("line {}", number), [&] { read(words); });
    }
}

double number_between(std::string_view word, double low, double high) {
    double value = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    const bool fits = fault == std::errc{} && stop == end && value >= low && value <= high;
    if (!fits) throw error(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
    return value;
}

} // namespace bake
