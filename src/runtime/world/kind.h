#pragma once

#include <string_view>

namespace rt {

/// A class of instances as the rules see it: a name and its ancestors.
///
/// Kinds are constants, told apart by address. A C++ class declares its own as `class_kind`; a class that
/// serves a whole table keeps one in each row; and a kind may be a mere family with no class behind it.
struct kind {
    std::string_view name;
    const kind* parent = nullptr;
    const kind* second_parent = nullptr;

    /// True for `family` itself and for all its descendants.
    constexpr bool is(const kind& family) const {
        return this == &family || (parent && parent->is(family)) ||
               (second_parent && second_parent->is(family));
    }
};

} // namespace rt
