#pragma once

#include "bake/files.h"
#include "runtime/files/assets.h"

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// One choice of a sprite's variants: "look" is "plate".
struct variant_choice {
    std::string axis;
    std::string word;
};

/// A sprite as its drawing declares it.
struct sprite_source {
    rt::sprite_asset asset; ///< With the right number of frames, all still blank.
    double density = 1;
    bool plays_once = false;
    std::vector<variant_choice> variant;
    pugi::xml_node element;
};

/// An SVG file together with the files that it includes.
class drawing {
public:
    explicit drawing(const path& file);

    /// Changes whenever any of the files does.
    std::string fingerprint() const;
    /// Every variant of every sprite, in the file's order.
    std::vector<sprite_source> sprites() const;

    pugi::xml_node root() const { return documents_.front().document_element(); }
    /// All the style sheets, included ones first.
    const std::string& style() const { return style_; }
    /// Throws for an unknown id. A file's own ids hide those of the files that it includes.
    pugi::xml_node element(const std::string& id) const;

private:
    void load(const path& file);
    void take_in(pugi::xml_node parent);

    std::vector<path> files_;
    std::vector<std::string> texts_;
    std::deque<pugi::xml_document> documents_;
    std::string style_;
    std::map<std::string, pugi::xml_node> elements_;
};

/// Replaces every "{look}" by the word chosen for that axis.
std::string fill_in(std::string text, const std::vector<variant_choice>& variant);

} // namespace bake
