/*
 * Converts bytes to base64 text and back, gathering 6-bit digits in a 32-bit number. Encoding
 * fills up its last group with '='. Decoding skips '=', spaces, tabs and line ends wherever they
 * stand, and gives nullopt at any other character outside the alphabet.
 */
#include "runtime/files/base64.h"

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
    const auto byte = [bytes](std::size_t at) -> std::uint32_t {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    const std::size_t groups = (bytes.size() + 2) / 3;
    std::string text;
    text.reserve(groups * 4 + 1); // Room for a terminator, which would otherwise copy it all.
    text.resize(groups * 4);
    char* out = text.data();
    for (std::size_t in = 0; in < bytes.size(); in += 3) {
        const std::uint32_t group = byte(in) << 16 | byte(in + 1) << 8 | byte(in + 2);
        *out++ = alphabet[group >> 18];
        *out++ = alphabet[group >> 12 & 63];
        *out++ = alphabet[group >> 6 & 63];
        *out++ = alphabet[group & 63];
    }
    // A lone 'M' (77) is first written as "TQAA", with zeros for the two bytes past the end; 3 - 1
    // = 2 letters from the back then become '='.
    std::fill_n(text.rbegin(), groups * 3 - bytes.size(), '=');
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
        // Bits already handed out are not cleared: later shifts push them off the top, and the
        // cast to char below ignores them.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bit_count += 6;
        if (bit_count < 8) continue;
        bit_count -= 8;
        bytes += static_cast<char>(bits >> bit_count);
    }
    // Fewer than 8 bits left over are dropped, so "TQ" gives 'M' even without its padding.
    return bytes;
}

} // namespace rt
