/*
 * Finds a placed instance's properties by name in a linear scan, and parses numbers from the text
 * found.
 */
#include "runtime/world/properties.h"

#include "runtime/files/assets.h"
#include "runtime/numbers.h"

#include <charconv>

namespace rt {

std::string_view properties::text(std::string_view name) const {
    for (const property& each : list_)
        if (each.name == name) return each.value;
    return {};
}

double properties::number(std::string_view name, double fallback) const {
    const std::string_view digits = text(name);
    // A failed parse leaves `fallback` as it was; text after the number is ignored, so "12px"
    // gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), fallback);
    return fallback;
}

int properties::integer(std::string_view name, int fallback) const {
    return to_int(number(name, fallback));
}

} // namespace rt
