#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the sound table and the recipes have in common: lines of words, with comments.
namespace bake {

using line_of_words = std::vector<std::string>;

/// Hands over each line that has words before any word starting with '#'. A failure gets the line's number.
void for_each_line_of_words(std::string_view text, const std::function<void(const line_of_words&)>& read);

/// Throws unless the whole word is a number from `low` to `high`.
double number_between(std::string_view word, double low, double high);

} // namespace bake
