/*
 * Cuts a script's line into words and reads numbers strictly. The constructor does all the
 * cutting, so an unclosed quote throws before a word is handed out; the other methods then only
 * take from the queue, mostly from its front.
 */
#include "playtest/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace playtest {
namespace {

constexpr std::string_view blanks = " \t\r";

// std::from_chars stops at the first character that doesn't fit, so "12a" leaves `end` short of
// the text's end and gives nothing.
template <class Number>
std::optional<Number> parsed(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> to_number(std::string_view text) {
    const std::optional<double> value = parsed<double>(text);
    // std::from_chars also accepts "inf" and "nan", which are dropped here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::uint64_t to_whole(std::string_view text, std::uint64_t highest) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        throw bad_request(std::string(text) + " is not a whole number from 0 up");
    // Digits alone fail to parse only when they are too many for any count.
    const std::optional<std::uint64_t> value = parsed<std::uint64_t>(text);
    if (!value || *value > highest)
        throw bad_request(std::string(text) + " is more than " + std::to_string(highest));
    return *value;
}

std::int64_t to_count(std::string_view text, std::int64_t highest) {
    // `highest` must not be negative, since it is compared as an unsigned number. The result is at
    // most `highest`, so it fits the signed type.
    return static_cast<std::int64_t>(to_whole(text, static_cast<std::uint64_t>(highest)));
}

words::words(std::string_view line) {
    // The line `say "a b"#c` gives the words say and a b, then stops at the #. At the end of the
    // line the search returns npos, which is not below the size, and that ends the loop too.
    for (std::size_t at = 0; (at = line.find_first_not_of(blanks, at)) < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        const std::size_t start = quoted ? at + 1 : at;
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t\r#", start);
        if (quoted && end == std::string_view::npos) throw bad_request("a quote is not closed");
        words_.emplace_back(line.substr(start, end - start));
        at = quoted ? end + 1 : end;
    }
}

bool words::skip(std::string_view word) {
    if (empty() || words_.front() != word) return false;
    words_.pop_front();
    return true;
}

std::string words::next() {
    if (empty()) throw bad_request("a word is missing");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

std::string words::last() {
    // Turns a b c into c a b, so that next() takes c and leaves a b in order.
    if (!empty()) std::rotate(words_.begin(), words_.end() - 1, words_.end());
    return next();
}

std::string words::rest() {
    std::string joined = next();
    while (!empty()) (joined += ' ') += next();
    return joined;
}

double words::number() {
    const std::string word = next();
    if (const std::optional<double> value = to_number(word)) return *value;
    throw bad_request(word + " is not a number");
}

void words::finish() const {
    if (!empty()) throw bad_request("too many words, from " + words_.front() + " on");
}

} // namespace playtest
