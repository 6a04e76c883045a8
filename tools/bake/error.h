#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

/// A broken asset source.
class error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    error(std::string_view file, std::string_view name, std::string_view reason)
        : std::runtime_error(std::string(file).append(": ").append(name).append(": ").append(reason)) {}
};

/// Runs `work`, and puts `place` (a file, an asset's name) in front of the reason if it fails.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& reason) {
        throw error(std::string(place).append(": ").append(reason.what()));
    }
}

} // namespace bake
