#pragma once

#include "runtime/random.h"

#include <string>

namespace fuzz {

/// Damages files, the same way for the same seed.
class mutator {
public:
    explicit mutator(std::uint64_t seed) : random_(seed) {}

    /// Still JSON, with a few values replaced, dropped or repeated.
    std::string damage_values(const std::string& json_text);
    /// With a few bytes changed, cut out or repeated.
    std::string damage_bytes(std::string bytes);

    bool one_in(int chances) { return random_.integer(1, chances) == 1; }

private:
    std::size_t below(std::size_t limit);

    rt::random_source random_;
};

} // namespace fuzz
