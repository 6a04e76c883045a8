#pragma once

#include <cstdint>
#include <initializer_list>

namespace rt {

/// The seeded generator (SplitMix64). It gives the same draws with every compiler and library.
class random_source {
public:
    explicit random_source(std::uint64_t seed = 1) : state_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int integer(int low, int high);
    /// A real in [low, high).
    double real(double low, double high);

    template <class T>
    T choose(std::initializer_list<T> options) {
        return options.begin()[integer(0, static_cast<int>(options.size()) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace rt
