/*
 * Tests a value from the game against the relation and literal of a script line. The literal stays
 * text until a value is at hand, because the type of that value decides how it is read.
 */
#include "playtest/comparison.h"

#include "playtest/words.h"

namespace playtest {

value read_as(const nilo::field_value& model, const std::string& literal) {
    if (std::holds_alternative<std::string>(model)) return literal;
    // Going through numbers lets "true" match a numeric 1 and "1" a boolean true, while "2" is
    // nothing for a boolean.
    const std::optional<double> number = to_number(literal == "true"    ? "1"
                                                   : literal == "false" ? "0"
                                                                        : literal);
    if (!number) return std::nullopt;
    if (std::holds_alternative<double>(model)) return *number;
    return *number == 0 || *number == 1 ? value(*number == 1) : std::nullopt;
}

// The words follow the order of `relation`, and `relation_` is declared first so that its word is
// taken before the rest.
comparison::comparison(words& line)
    : relation_(static_cast<relation>(line.one_of({"==", "!=", "<", "<=", ">", ">=", "has", "lacks"}))),
      literal_(line.rest()) {}

bool comparison::holds_for(const value& found) const {
    if (!found) return relation_ == relation::equal && literal_ == shown(found);
    if (relation_ == relation::has) return shown(found).find(literal_) != std::string::npos;
    if (relation_ == relation::lacks) return shown(found).find(literal_) == std::string::npos;

    const value wanted = read_as(*found, literal_);
    // The text for a missing instance is let through, so `!= none` holds for any value that
    // exists.
    if (!wanted && literal_ != shown(std::nullopt))
        throw bad_request(shown(found) + " can't be compared with " + literal_);
    switch (relation_) {
    case relation::equal: return found == wanted;
    case relation::less: return wanted && found < wanted;
    case relation::at_most: return wanted && found <= wanted;
    // An empty optional sorts below every value, so without the check on `wanted` anything would
    // be greater than `none`.
    case relation::greater: return wanted && found > wanted;
    case relation::at_least: return wanted && found >= wanted;
    default: return found != wanted;
    }
}

} // namespace playtest
