#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws with the line number when the text isn't well-formed.
pugi::xml_document parse_xml(std::string_view text);
std::string to_text(pugi::xml_node node);

inline bool is(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

/// An attribute's value; empty when it is absent.
inline std::string_view value_of(pugi::xml_node node, const char* attribute) {
    return node.attribute(attribute).value();
}

/// Throws when the attribute is there and isn't a number.
double number_of(pugi::xml_node node, const char* attribute, double fallback = 0);

void set_attribute(pugi::xml_node node, const char* attribute, const std::string& value);

/// The children as a list that stays valid while they are edited.
std::vector<pugi::xml_node> children_of(pugi::xml_node node);

} // namespace bake
