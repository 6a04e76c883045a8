/*
 * Makes an upper-case copy of a text byte by byte, so its length in bytes stays the same.
 */
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace nilo {

inline std::string in_capitals(std::string_view words) {
    std::string capitals(words);
    for (char& letter : capitals)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

} // namespace nilo
