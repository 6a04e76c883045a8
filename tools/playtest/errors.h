#pragma once

#include <stdexcept>

namespace playtest {

/// The game didn't do what was expected of it.
class unmet_expectation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request that makes no sense: an unknown word or name, or a command at the wrong time.
class bad_request : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace playtest
