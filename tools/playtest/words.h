#pragma once

#include "playtest/errors.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace playtest {

/// Nothing unless the whole text is a finite number.
std::optional<double> to_number(std::string_view text);
/// Throws `bad_request` unless the whole text is a whole number, in digits, from 0 to `highest`.
std::uint64_t to_whole(std::string_view text, std::uint64_t highest = UINT64_MAX);
/// Likewise, as the count of something.
std::int64_t to_count(std::string_view text, std::int64_t highest = INT64_MAX);

/// The words of one line of a script, taken one by one. Double quotes make one word of anything, and outside
/// them `#` starts a comment. Asking for what isn't there throws `bad_request`.
class words {
public:
    explicit words(std::string_view line);

    bool empty() const { return words_.empty(); }
    /// Takes the next word only if it is `word`.
    bool skip(std::string_view word);
    std::string next();
    std::string last();
    /// All that are left, joined by spaces.
    std::string rest();
    double number();
    std::int64_t count(std::int64_t highest = INT64_MAX) { return to_count(next(), highest); }
    /// Complains of any that are left.
    void finish() const;

    /// The next word's place among `choices`.
    template <class Choices = std::initializer_list<std::string_view>>
    int one_of(const Choices& choices) {
        const std::string word = next();
        std::string listed;
        int place = 0;
        for (const std::string_view choice : choices) {
            if (choice == word) return place;
            (listed += ' ') += choice;
            ++place;
        }
        throw bad_request(word + " is not one of" + listed);
    }

private:
    std::deque<std::string> words_;
};

} // namespace playtest
