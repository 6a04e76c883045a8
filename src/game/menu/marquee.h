#pragma once

#include <cmath>
#include <string>

namespace nilo {

/// Scrolls a name that is too wide for its place, by one letter every ten frames.
class marquee {
public:
    void scroll(std::string_view name) {
        const auto length = static_cast<double>(lead.size() + name.size());
        offset_ = std::floor(offset_ + speed) <= length ? offset_ + speed : 1;
    }

    /// The padded name, turned round to begin at the letter that the scrolling has reached.
    std::string shown(std::string_view name) const {
        const std::string padded = std::string(lead) += name;
        const std::size_t passed = (static_cast<std::size_t>(offset_) - 1) % padded.size();
        return padded.substr(passed) + padded.substr(0, passed);
    }

private:
    static constexpr std::string_view lead = "   ";
    static constexpr double speed = 0.1;

    double offset_ = 1; ///< Counts letters from 1.
};

} // namespace nilo
