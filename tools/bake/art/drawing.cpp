/*
 * Loads an SVG file with everything it includes and lists the sprites declared in it. The
 * constructor runs `load`, which recurses through the includes and has `take_in` gather ids and
 * style text into shared members. After that the object is only read: `sprites` walks the first
 * document's top level, multiplies each element by its variants and parses its settings with the
 * variant's words filled in.
 */
#include "bake/art/drawing.h"

#include "bake/cache.h"
#include "bake/error.h"
#include "bake/id_headers.h"
#include "bake/text.h"
#include "bake/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

/// Any other "data-" attribute of a sprite lists the words of a variant axis.
constexpr std::array<std::string_view, 8> settings{"sprite", "box",     "mask", "frames",
                                                   "speed",  "density", "once", "only"};

// Starts from one empty variant and multiplies it by each axis in attribute order, the first
// varying slowest: data-look="plate bare" with data-size="s l" gives plate s, plate l, bare s,
// bare l. Without an axis the empty variant remains, so the element still yields one sprite.
std::vector<std::vector<variant_choice>> variants_of(pugi::xml_node element) {
    constexpr std::string_view prefix = "data-";
    std::vector<std::vector<variant_choice>> variants(1);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with(prefix)) continue;
        const std::string axis(name.substr(prefix.size()));
        if (std::ranges::find(settings, axis) != settings.end()) continue;
        std::vector<std::vector<variant_choice>> longer;
        for (const auto& variant : variants)
            for (const std::string& word : split(attribute.value()))
                longer.emplace_back(variant).push_back({axis, word});
        variants = std::move(longer);
    }
    return variants;
}

rt::rect to_rect(const std::string& text) {
    const std::vector<double> numbers = to_numbers(text);
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0) throw error("expected \"x y width height\"");
    // The size becomes the far edges: "10 20 30 40" gives left 10, top 20, right 40, bottom 60.
    return {numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]};
}

sprite_source read_sprite(pugi::xml_node element, const std::string& name,
                          const std::vector<variant_choice>& variant) {
    // Words are filled in before parsing, in the fallback too, so a mask that falls back on
    // data-box gets the box of its own variant.
    const auto setting = [&](const char* attribute, const char* fallback, auto parse) {
        const std::string text = fill_in(element.attribute(attribute).as_string(fallback), variant);
        return within(attribute, [&] { return parse(text); });
    };
    check_name(sprite_ids, name);
    const int frames = setting("data-frames", "1", to_integer);
    // Has to come before the vector of frames is sized, where a negative count would turn into a
    // huge one.
    if (frames < 1) throw error("data-frames must be at least 1");
    sprite_source sprite{
        .asset = {.name = name,
                  .box = setting("data-box", "", to_rect),
                  .mask = setting("data-mask", element.attribute("data-box").value(), to_rect),
                  .speed = setting("data-speed", "1", to_number),
                  .frames = std::vector<rt::picture>(frames)},
        .density = setting("data-density", "1", to_number),
        .plays_once = value_of(element, "data-once") == "true",
        .variant = variant,
        .element = element,
    };
    if (sprite.asset.box.empty() || sprite.density <= 0) throw error("its box and density must be above 0");
    return sprite;
}

} // namespace

drawing::drawing(const path& file) {
    load(file);
}

void drawing::load(const path& file) {
    // A file is listed before its includes are followed, so files that include each other don't
    // recurse for ever.
    if (std::ranges::find(files_, file.lexically_normal()) != files_.end()) return;
    files_.push_back(file.lexically_normal());
    // Added before any include, because `root` returns the front document. A deque doesn't move
    // its documents as it grows, so node handles into them stay valid.
    const pugi::xml_node top =
        documents_.emplace_back(parse_xml(texts_.emplace_back(read_file(file)))).document_element();
    for (const std::string& included : split(value_of(top, "data-include")))
        within(included, [&] { load(file.parent_path() / included); });
    // Comes after the includes, so that this file's ids overwrite theirs and its style rules
    // follow theirs.
    take_in(top);
}

void drawing::take_in(pugi::xml_node parent) {
    for (const pugi::xml_node node : parent) {
        if (node.attribute("id")) elements_[node.attribute("id").value()] = node;
        if (is(parent, "style")) style_ += node.value();
        take_in(node);
    }
}

std::string drawing::fingerprint() const {
    return digest({texts_.begin(), texts_.end()});
}

std::vector<sprite_source> drawing::sprites() const {
    std::vector<sprite_source> found;
    // Only direct children of the root declare sprites; a data-sprite deeper down isn't looked at.
    for (const pugi::xml_node element : root()) {
        if (!element.attribute("data-sprite")) continue;
        for (const auto& variant : variants_of(element)) {
            const std::string name = fill_in(element.attribute("data-sprite").value(), variant);
            found.push_back(within(name, [&] { return read_sprite(element, name, variant); }));
        }
    }
    return found;
}

pugi::xml_node drawing::element(const std::string& id) const {
    const auto found = elements_.find(id);
    if (found == elements_.end()) throw error(fmt::format("nothing has the id \"{}\"", id));
    return found->second;
}

std::string fill_in(std::string text, const std::vector<variant_choice>& variant) {
    for (const variant_choice& choice : variant)
        text = replace_all(std::move(text), '{' + choice.axis + '}', choice.word);
    return text;
}

} // namespace bake
