#pragma once

#include "bake/rooms/zone_map.h"

#include <pugixml.hpp>

#include <map>

namespace bake {

/// What holds for a map, a layer or an object: its parent's settings, then the "key=value" words of its
/// name, then its custom properties.
class map_settings {
public:
    map_settings inside(pugi::xml_node node) const;

    /// The first word of the node's name that isn't a setting.
    const std::string& title() const { return title_; }
    bool has(const std::string& key) const { return values_.contains(key); }
    std::string text(const std::string& key, std::string_view fallback = {}) const;
    double number(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const;

    room_scope scope() const;
    /// Those that mean nothing to the baker, and so are for the instance.
    std::vector<rt::property> passed_on() const;

private:
    std::string title_;
    std::map<std::string, std::string> values_;
};

} // namespace bake
