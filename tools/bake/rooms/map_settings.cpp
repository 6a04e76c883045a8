/*
 * Gathers the settings of a Tiled map's nested nodes and reads them as text, numbers and scopes.
 * `inside` copies the outer settings and lays the node's own over them, so a value holds for what
 * is nested deeper until the key is set again.
 */
#include "bake/rooms/map_settings.h"

#include "bake/error.h"
#include "bake/text.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

// A new setting of the baker's belongs here too, or `passed_on` would also hand it to the
// instance.
constexpr std::array<std::string_view, 22> own_keys{
    "class", "tileset", "backdrop", "backdrop_colour", "loop",     "terrain_depth",  "rooms", "in",
    "local", "reach",   "depth",    "scale",           "scale_x",  "scale_y",        "frame", "count",
    "step",  "arc",     "sequence", "motion_x",        "motion_y", "frames_per_step"};

room_scope::part part_named(std::string_view word) {
    if (word == "core") return room_scope::part::core;
    if (word == "margin") return room_scope::part::margin;
    if (!word.empty()) throw error("\"in\" is either core or margin");
    return room_scope::part::anywhere;
}

} // namespace

map_settings map_settings::inside(pugi::xml_node node) const {
    map_settings inner;
    // Only the values are inherited; the title starts empty.
    inner.values_ = values_;
    // Tiled has written an object's class under both names.
    for (const char* attribute : {"type", "class"})
        if (*node.attribute(attribute).value()) inner.values_["class"] = node.attribute(attribute).value();
    // A word is cut at its first equals sign, so a=b=c sets a to b=c. Plain words after the title
    // are dropped.
    for (const std::string& word : split(node.attribute("name").value())) {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos)
            inner.values_[word.substr(0, equals)] = word.substr(equals + 1);
        else if (inner.title_.empty())
            inner.title_ = word;
    }
    // Tiled writes a value of several lines as the property's text, not as an attribute, hence the
    // fallback.
    for (const pugi::xml_node property : node.child("properties"))
        inner.values_[property.attribute("name").value()] =
            property.attribute("value").as_string(property.child_value());
    return inner;
}

std::string map_settings::text(const std::string& key, std::string_view fallback) const {
    return has(key) ? values_.at(key) : std::string(fallback);
}

double map_settings::number(const std::string& key, double fallback) const {
    // The fallback is for a missing key only: a value that is present gets parsed, even an empty
    // one.
    return has(key) ? within(key, [&] { return to_number(text(key)); }) : fallback;
}

int map_settings::integer(const std::string& key, int fallback) const {
    return has(key) ? within(key, [&] { return to_integer(text(key)); }) : fallback;
}

room_scope map_settings::scope() const {
    return {.rooms = split(text("rooms"), ", "),
            .where = part_named(text("in")),
            .local = text("local") == "true",
            .reach = number("reach", 0)};
}

std::vector<rt::property> map_settings::passed_on() const {
    std::vector<rt::property> properties;
    for (const auto& [key, value] : values_)
        if (std::ranges::find(own_keys, key) == own_keys.end()) properties.push_back({key, value});
    return properties;
}

} // namespace bake
