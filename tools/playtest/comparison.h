#pragma once

#include "playtest/values.h"

namespace playtest {

class words;

/// A literal as the same type as `model`; nothing if it isn't one. Booleans and 0 and 1 stand for each other.
value read_as(const nilo::field_value& model, const std::string& literal);

/// The "OP LITERAL" of an `expect` or an `until`.
class comparison {
public:
    /// Takes all the words that are left.
    explicit comparison(words& line);

    /// Nothing holds for an instance that doesn't exist, except `== none`.
    bool holds_for(const value& found) const;

private:
    enum class relation { equal, unequal, less, at_most, greater, at_least, has, lacks };

    relation relation_;
    std::string literal_;
};

} // namespace playtest
