#pragma once

#include "bake/files.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The SHA-256 of a list of ingredients, in hexadecimal.
std::string digest(const std::vector<std::string_view>& ingredients);

/// Results of slow steps, filed under the digest of all that went into them. The first ingredient is by
/// custom the step's name and revision ("sprites 3"): raise it when the step's output changes.
/// Any number of threads and of builds can share one folder, and it can be deleted between bakes.
class cache {
public:
    explicit cache(path folder) : folder_(std::move(folder)) {}

    /// What is filed under `key`, which `make` supplies the first time.
    std::string get(const std::string& key, const std::function<std::string()>& make) const;

private:
    path folder_;
};

} // namespace bake
