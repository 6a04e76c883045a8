#pragma once

#include "runtime/geometry.h"
#include "runtime/world/instance_id.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nilo {

/// A placed thing's spot in its zone's grid of rooms, such as "psy_11620_1864".
/// A room that is not on a grid counts as the cell at the origin.
std::string spawn_key_of(std::string_view room_name, rt::vec2 position);

/// Remembers what became of the things that rooms place, so that what was killed, broken or collected stays
/// away, what was left behind comes back, and what a gate carried along never exists twice.
class spawn_map {
public:
    // The plain marks. Some things keep a face, a phase or a colour in their mark instead.
    static constexpr int may_return = 0;
    static constexpr int gone = 1;

    /// The instance that stands, or last stood, for a key; none if the key is new or holds a value.
    rt::instance_id holder(std::string_view key) const;
    void set_holder(std::string_view key, rt::instance_id id);

    /// What a key holds in place of an instance: `gone` once collected, or a remembered colour.
    std::optional<int> value(std::string_view key) const;
    void set_value(std::string_view key, int value);
    /// A number that need not be whole, such as where something was left.
    std::optional<double> real_value(std::string_view key) const;
    void set_real_value(std::string_view key, double value);
    void erase(std::string_view key);

    /// What an instance left behind. It can be asked long after the instance has ended.
    std::optional<int> mark(rt::instance_id id) const;
    void set_mark(rt::instance_id id, int mark) { marks_[id] = mark; }
    void erase_mark(rt::instance_id id) { marks_.erase(id); }

    bool empty() const { return keys_.empty() && marks_.empty(); }
    /// Brings the world back.
    void clear() { *this = {}; }

private:
    struct key_entry {
        rt::instance_id holder = rt::instance_id::none;
        std::optional<double> value;
    };

    key_entry entry(std::string_view key) const;

    std::map<std::string, key_entry, std::less<>> keys_;
    std::map<rt::instance_id, int> marks_;
};

} // namespace nilo
