#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr std::string_view blanks = " \t\r\n";

std::string_view trim(std::string_view text);

/// The pieces between any of the separators, trimmed; empty ones are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators = blanks);

/// Calls `read` with every row and its number, from 1, which it puts in front of any failure.
void for_each_row(std::string_view text, const std::function<void(std::string_view, int)>& read);

std::string replace_all(std::string text, std::string_view from, std::string_view to);

/// These throw unless the whole text is a number, or numbers between blanks or commas.
double to_number(std::string_view text);
int to_integer(std::string_view text);
std::vector<double> to_numbers(std::string_view text);

} // namespace bake
