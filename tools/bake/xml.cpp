/*
 * Wraps pugixml so that malformed text and bad numbers throw errors that say where they are.
 */
#include "bake/xml.h"

#include "bake/error.h"
#include "bake/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace bake {

pugi::xml_document parse_xml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::string to_text(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return std::move(stream).str();
}

double number_of(pugi::xml_node node, const char* attribute, double fallback) {
    // Only an absent attribute gets the fallback; one that is present but empty throws.
    if (!node.attribute(attribute)) return fallback;
    return within(attribute, [&] { return to_number(value_of(node, attribute)); });
}

void set_attribute(pugi::xml_node node, const char* attribute, const std::string& value) {
    // The attribute is a handle into the document, so setting it edits the node, and reusing an
    // existing one avoids a duplicate.
    pugi::xml_attribute existing = node.attribute(attribute);
    (existing ? existing : node.append_attribute(attribute)).set_value(value.c_str());
}

std::vector<pugi::xml_node> children_of(pugi::xml_node node) {
    // Copies the handles, not the nodes, so edits through the list reach the document.
    return {node.begin(), node.end()};
}

} // namespace bake
