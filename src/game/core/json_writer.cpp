/*
 * Appends JSON tokens to a single string without tracking the nesting. Instead, separate() looks
 * at the last character written to decide whether a comma is due, so keys, values and opening
 * brackets call it first.
 */
#include "game/core/json_writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace nilo {

json_writer& json_writer::key(std::string_view name) {
    separate();
    text_ += '"';
    text_ += name;
    text_ += "\":";
    return *this;
}

void json_writer::value(const field_value& content) {
    separate();
    std::visit([this](const auto& held) { append(held); }, content);
}

void json_writer::separate() {
    if (text_.empty()) return;
    const char last = text_.back();
    // Text that ends in a bracket is no trap here, because its closing quote comes last.
    if (last != '[' && last != '{' && last != ':') text_ += ',';
}

void json_writer::append(double number) {
    // JSON has no infinity. A null costs one field its value; anything else would cost the whole file.
    if (!std::isfinite(number)) {
        text_ += "null";
        return;
    }
    // Up to 2^53 a whole double converts to int64 exactly: 600.0 becomes 600.
    constexpr double exact_wholes = 0x1p53;
    const bool whole = number == std::trunc(number) && std::abs(number) <= exact_wholes;
    std::array<char, 32> digits;
    char* const first = digits.data();
    char* const last = first + digits.size();
    const auto written = whole ? std::to_chars(first, last, static_cast<std::int64_t>(number))
                               : std::to_chars(first, last, number);
    text_.append(first, written.ptr);
}

void json_writer::append(bool flag) {
    text_ += flag ? "true" : "false";
}

void json_writer::append(const std::string& words) {
    constexpr int no_indent = -1;
    // Invalid UTF-8 becomes a replacement character; the strict handler would throw instead.
    text_ += nlohmann::json(words).dump(no_indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace nilo
