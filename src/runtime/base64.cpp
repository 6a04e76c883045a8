/*
 * Encodes three bytes at a time into four digits, and decodes digit by digit through a table built
 * at compile time from the same alphabet. Padding and white space are skipped wherever they stand,
 * while any other foreign character fails the whole decoding.
 */
#include "runtime/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rt {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view filler = "= \t\r\n";

constexpr int foreign = -1;
constexpr int skipped = -2;
constexpr auto digit_values = [] {
    std::array<int, 256> values{};
    values.fill(foreign);
    int next = 0;
    for (const unsigned char digit : alphabet) values[digit] = next++;
    for (const unsigned char letter : filler) values[letter] = skipped;
    return values;
}();

} // namespace

std::string to_base64(std::string_view bytes) {
    // Filled with padding from the start, so a short last group only overwrites the digits it has:
    // the single byte "A" becomes "QQ==".
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    for (std::size_t in = 0, out = 0; in < bytes.size(); in += 3, out += 4) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - in);
        std::uint32_t group = 0;
        for (std::size_t byte = 0; byte < taken; ++byte)
            group |= static_cast<unsigned char>(bytes[in + byte]) << (16 - 8 * byte);
        for (std::size_t digit = 0; digit <= taken; ++digit)
            text[out + digit] = alphabet[group >> (18 - 6 * digit) & 63];
    }
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bit_count = 0;
    for (const unsigned char digit : text) {
        const int value = digit_values[digit];
        if (value == foreign) return std::nullopt;
        if (value == skipped) continue;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bit_count += 6;
        if (bit_count < 8) continue;
        // After "QQ" 12 bits are in: the upper 8 make "A", and the 4 left over are dropped unless
        // more digits follow.
        bit_count -= 8;
        bytes += static_cast<char>(bits >> bit_count);
    }
    return bytes;
}

} // namespace rt
