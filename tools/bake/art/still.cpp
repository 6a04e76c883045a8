/*
 * Draws a single frame of a sprite by first reducing it to a static SVG document and then handing
 * that to librsvg. `draw_frame` works out the pixel size, `still` builds the document in its
 * constructor, `framed` adds the size and view, and `rasterise` renders the text. Inside `still`,
 * `settle` walks copied nodes and collects the ids they refer to in `wanted_`, while `present_`
 * holds those already in the document. `fetch_references` then copies in what is lacking until
 * nothing is wanted.
 */
#include "bake/art/still.h"

#include "bake/art/animation.h"
#include "bake/art/atlas.h"
#include "bake/error.h"
#include "bake/fonts/typeface.h"
#include "bake/text.h"
#include "bake/xml.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <set>

namespace bake {
namespace {

constexpr int deepest_use = 40;

/// Whether a list such as "0 2 4-6" names the frame.
bool names_frame(std::string_view list, int frame) {
    // A lone number has the same first and last part, so "2" is the range 2 to 2; "4-6" includes
    // both ends.
    for (const std::string& item : split(list, " ,")) {
        const std::vector<std::string> ends = split(item, "-");
        if (!ends.empty() && frame >= to_integer(ends.front()) && frame <= to_integer(ends.back()))
            return true;
    }
    return false;
}

std::string with_game_font(const std::string& css) {
    const std::string real = fmt::format("font-family:'{}'", game_font_family);
    return replace_all(replace_all(css, "font-family:game", real), "font-family: game", real);
}

// Serves both classes and transforms, which are lists parted by spaces. Trimming drops the leading
// space left when the attribute was empty.
void append_word(pugi::xml_node element, const char* attribute, std::string_view word) {
    set_attribute(element, attribute,
                  std::string(trim(fmt::format("{} {}", value_of(element, attribute), word))));
}

/// One frame of one sprite as a plain SVG document: no animation, no `use`, and only the defs it needs.
class still {
public:
    still(const drawing& source, const sprite_source& sprite, int frame)
        : source_(source), sprite_(sprite), frame_(frame) {
        // A looping sprite stops one step short of the end, which would look like its start: 4
        // frames fall at 0, 0.25, 0.5 and 0.75. One that plays once reaches the end: 0, 1/3, 2/3
        // and 1. With a single such frame there are no spans, and progress stays 0.
        const auto spans = std::ssize(sprite.asset.frames) - (sprite.plays_once ? 1 : 0);
        progress_ = spans > 0 ? frame / static_cast<double>(spans) : 0;

        pugi::xml_node root = document_.append_child("svg");
        for (const pugi::xml_attribute attribute : source.root().attributes()) root.append_copy(attribute);
        set_attribute(root, "xmlns", "http://www.w3.org/2000/svg");
        const std::string style = with_game_font(fill_in(source.style(), sprite.variant));
        root.append_child("style").text().set(style.c_str());
        pugi::xml_node defs = root.append_child("defs");
        const pugi::xml_node figure = copy_into(root, sprite.element);
        // Choosing "plate" for "look" adds the class "look-plate". The defs get it too, so that
        // style rules for the variant also reach gradients and other things copied there.
        for (const variant_choice& choice : sprite.variant)
            for (const pugi::xml_node dressed : {defs, figure})
                append_word(dressed, "class", choice.axis + '-' + choice.word);
        // The figure is settled first: that records the ids it holds and those it needs, which
        // `fetch_references` works from.
        settle(figure, 0);
        note_references(style);
        fetch_references(defs);
    }

    /// The document, showing the sprite's box on so many pixels.
    std::string framed(int width, int height) {
        const pugi::xml_node root = document_.document_element();
        const rt::rect& box = sprite_.asset.box;
        set_attribute(root, "width", std::to_string(width));
        set_attribute(root, "height", std::to_string(height));
        // The view is derived from the whole pixels, not the box, to keep the scale exact: a box
        // 10.3 wide at density 2 gets 21 pixels, and 21 / 2 = 10.5 units are shown.
        set_attribute(
            root, "viewBox",
            fmt::format("{} {} {} {}", box.left, box.top, width / sprite_.density, height / sprite_.density));
        return to_text(root);
    }

private:
    static pugi::xml_node copy_into(pugi::xml_node parent, pugi::xml_node original) {
        pugi::xml_node copy = parent.append_copy(original);
        // A sprite's own transform places it on its drawing sheet; the box is applied to the
        // content without it.
        if (copy.attribute("data-sprite")) copy.remove_attribute("transform");
        return copy;
    }

    void fill_in_variant(pugi::xml_node node) const {
        // Takes nodes and attributes alike. Both are handles, so setting a value on the copy
        // changes the document.
        const auto fill = [&](auto holder) {
            if (std::string_view(holder.value()).find('{') != std::string_view::npos)
                holder.set_value(fill_in(holder.value(), sprite_.variant).c_str());
        };
        fill(node);
        for (const pugi::xml_attribute attribute : node.attributes()) fill(attribute);
    }

    void settle(pugi::xml_node node, int uses) {
        // The order matters. Variant words come first, as data-only and links may contain them. A
        // part that this frame doesn't show goes before its ids and references are noted.
        // References are read only after animations are frozen, so they are those of the final
        // values.
        fill_in_variant(node);
        if (node.attribute("data-only") && !names_frame(value_of(node, "data-only"), frame_)) {
            node.parent().remove_child(node);
            return;
        }
        for (const pugi::xml_node child : children_of(node)) settle(child, uses);
        freeze_animations(node, progress_);
        if (value_of(node, "font-family") == "game") set_attribute(node, "font-family", game_font_family);
        if (node.attribute("style"))
            set_attribute(node, "style", with_game_font(node.attribute("style").value()));
        for (const pugi::xml_attribute attribute : node.attributes()) note_references(attribute.value());
        if (node.attribute("id")) present_.emplace(value_of(node, "id"));
        if (is(node, "use"))
            expand(node, uses + 1);
        else if (const std::string id = link_of(node); !id.empty())
            wanted_.push_back(id);
    }

    static std::string link_of(pugi::xml_node node) {
        const std::string_view link = value_of(node, node.attribute("href") ? "href" : "xlink:href");
        // Without a '#', `find` gives npos, adding 1 wraps it to 0, and the whole value is
        // returned.
        return std::string(link.substr(link.find('#') + 1));
    }

    /// Turns a `use` into a group around a copy of its target, so that style selectors reach inside.
    void expand(pugi::xml_node use, int uses) {
        // Counts how deeply uses are nested, not how many there are. Without the limit, an element
        // that reaches itself through a `use` would be expanded for ever.
        if (uses > deepest_use) throw error(fmt::format("\"{}\" uses itself", link_of(use)));
        pugi::xml_node copy = copy_into(use, source_.element(link_of(use)));
        // A symbol isn't drawn where it stands, but a nested svg is, and that can take the width
        // and height of the `use`.
        if (is(copy, "symbol")) copy.set_name("svg");
        for (const char* side : {"width", "height"})
            if (is(copy, "svg") && use.attribute(side))
                set_attribute(copy, side, use.attribute(side).value());
        // Appended after the use's own transform, so the shift happens inside it, as SVG
        // prescribes for x and y.
        if (use.attribute("x") || use.attribute("y"))
            append_word(use, "transform",
                        fmt::format("translate({} {})", number_of(use, "x"), number_of(use, "y")));
        use.set_name("g");
        settle(copy, uses);
        // Done once the copy is settled, so that uses nested in it have already become groups and
        // are dissolved along with it.
        if (is(use.parent(), "clipPath")) dissolve(use);
    }

    /// A clip path may hold only shapes, so a group in one hands its transform down and goes.
    static void dissolve(pugi::xml_node group) {
        for (const pugi::xml_node child : children_of(group)) {
            const std::string own(value_of(child, "transform"));
            // The group's transform goes in front, so the child's own still applies first:
            // "translate(5 0)" over "scale(2)" becomes "translate(5 0) scale(2)".
            set_attribute(child, "transform", group.attribute("transform").value());
            append_word(child, "transform", own);
            // Moving each child to just before the group keeps their order. A nested group then
            // lies in the clip path itself and is dissolved in turn.
            group.parent().insert_move_before(child, group);
            if (is(child, "g")) dissolve(child);
        }
        group.parent().remove_child(group);
    }

    void note_references(std::string_view text) {
        constexpr std::string_view opening = "url(#";
        for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            at += opening.size();
            wanted_.emplace_back(text.substr(at, text.find(')', at) - at));
        }
    }

    void fetch_references(pugi::xml_node defs) {
        // Settling a copy can add to `wanted_`, hence the loop until it is empty. An id enters
        // `present_` before its copy is settled, so definitions that refer to each other are still
        // copied once each.
        while (!wanted_.empty()) {
            const std::string id = std::move(wanted_.back());
            wanted_.pop_back();
            // A brace left in an id belongs to a style rule for some other sprite's variants.
            if (id.find('{') == id.npos && present_.insert(id).second)
                settle(copy_into(defs, source_.element(id)), 0);
        }
    }

    // Only references are held, so the drawing and the sprite must outlive this object.
    const drawing& source_;
    const sprite_source& sprite_;
    int frame_;
    double progress_ = 0;
    pugi::xml_document document_;
    std::set<std::string> present_;
    std::vector<std::string> wanted_;
};

} // namespace

void rasterise(const std::string& svg, image& target) {
    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, 1.0 * target.width, 1.0 * target.height};
    // Skipped when loading failed; `failure` then still holds the loading error, so one check
    // below covers both steps.
    if (handle) rsvg_handle_render_document(handle.get(), painter_of(target).get(), &viewport, &failure);
    if (!failure) return;
    // Copied out first, since freeing the error frees its message.
    const std::string reason = failure->message;
    g_error_free(failure);
    throw error(reason);
}

image draw_frame(const drawing& source, const sprite_source& sprite, int frame) {
    const double width = std::ceil(sprite.asset.box.width() * sprite.density);
    const double height = std::ceil(sprite.asset.box.height() * sprite.density);
    // Tested while still doubles, before a huge size could overflow an int or allocate an image.
    if (width > largest_picture || height > largest_picture)
        throw error(fmt::format("{} x {} pixels won't fit a page; the limit is {} a side", width, height,
                                largest_picture));
    image result(static_cast<int>(width), static_cast<int>(height));
    rasterise(still(source, sprite, frame).framed(result.width, result.height), result);
    return result;
}

} // namespace bake
