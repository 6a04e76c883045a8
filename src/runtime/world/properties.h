#pragma once

#include <string_view>
#include <vector>

namespace rt {

struct property;

/// What a map says about one placed instance. A property that is absent or unreadable gives the fallback.
class properties {
public:
    explicit properties(const std::vector<property>& list) : list_(list) {}

    bool has(std::string_view name) const { return !text(name).empty(); }
    std::string_view text(std::string_view name) const;
    double number(std::string_view name, double fallback) const;
    int integer(std::string_view name, int fallback) const;
    bool flag(std::string_view name) const { return text(name) == "true"; }

private:
    const std::vector<property>& list_;
};

} // namespace rt
