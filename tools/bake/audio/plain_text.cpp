/*
 * Feeds lines of text to a callback as words, and checks numbers against their limits. Blank and
 * comment lines are skipped but still counted, so the line number in an error matches the text.
 */
#include "bake/audio/plain_text.h"

#include "bake/error.h"
#include "bake/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace bake {

void for_each_line_of_words(std::string_view text, const std::function<void(const line_of_words&)>& read) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        line_of_words words = split(line);
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }),
                    words.end());
        if (!words.empty()) within(fmt::format("line {}", number), [&] { read(words); });
    }
}

double number_between(std::string_view word, double low, double high) {
    const double value = to_number(word);
    // Negating the whole test refuses NaN too, since it fails both comparisons.
    if (!(value >= low && value <= high))
        throw error(fmt::format("{} is not from {} to {}", word, low, high));
    return value;
}

} // namespace bake
