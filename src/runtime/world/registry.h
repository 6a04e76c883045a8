#pragma once

#include "runtime/world/instance.h"

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace rt {

/// The kinds that can be found, and created, by name.
class registry {
public:
    using factory = std::function<std::unique_ptr<instance>()>;

    /// Adds classes that have a `class_kind` of their own.
    template <class... Classes>
    void add() {
        (add(Classes::class_kind, [] { return std::make_unique<Classes>(); }), ...);
    }
    /// Adds the `kind` of every row of a constant table; `T` is constructed from the row.
    template <class T, class Table>
    void add_rows(const Table& rows) {
        for (const auto& row : rows) add(row.kind, [&row] { return std::make_unique<T>(row); });
    }
    /// Adds a kind and its ancestors. Without a factory it can be counted but not created.
    void add(const kind& added, factory make = {});

    /// Null for an unknown name.
    const kind* find(std::string_view name) const;
    /// Null for a kind that is unknown or a mere family.
    std::unique_ptr<instance> make(const kind& wanted) const;

private:
    struct entry {
        const kind* named = nullptr;
        factory make;
    };
    std::unordered_map<std::string_view, entry> entries_;
};

} // namespace rt
