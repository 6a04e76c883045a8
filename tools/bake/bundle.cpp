/*
 * Keeps pages together with the sprites or fonts that lie on them, and packs the lot into one
 * string for the cache. In a bundle, `page_files[i]` holds the texels of `lists.pages[i]`. Page
 * numbers count from the bundle's own first page until ship() shifts them.
 */
#include "bake/bundle.h"

#include "bake/text.h"
#include "runtime/files/data_files.h"

#include <fmt/core.h>

namespace bake {
namespace {

// A stored bundle is a row of parts, each behind a line that gives its length.
void put_part(std::string& bytes, std::string_view part) {
    bytes.append(fmt::format("{}\n", part.size())).append(part);
}

// Takes "hello" from "5\nhello2\nab" and leaves "2\nab". The length ends a part, not a separator,
// so parts can hold any bytes. The result points into the caller's string.
std::string_view take_part(std::string_view& bytes) {
    const std::size_t start = bytes.find('\n') + 1;
    const std::string_view part = bytes.substr(start, to_integer(bytes.substr(0, start)));
    bytes.remove_prefix(start + part.size());
    return part;
}

} // namespace

void bundle::add_pages(const std::vector<image>& pages, const std::string& group) {
    for (const image& pixels : pages) {
        // The number counts all pages in the bundle, so a second call goes on where the first
        // stopped.
        const std::string file = fmt::format("pages/{}_{}.page", group, lists.pages.size());
        lists.pages.push_back({file, group, pixels.width, pixels.height});
        page_files.push_back(rt::compress(to_texels(pixels)));
    }
}

std::vector<image> bundle::pages() const {
    std::vector<image> images;
    for (std::size_t i = 0; i < page_files.size(); ++i) {
        const std::string texels = rt::expand(page_files[i]);
        images.push_back(from_texels(reinterpret_cast<const std::uint8_t*>(texels.data()),
                                     lists.pages[i].width, lists.pages[i].height));
    }
    return images;
}

bundle cached_bundle(const cache& results, const std::string& key, const std::function<bundle()>& make) {
    // The encoding of nothing carries the format's revision.
    const std::string stored = results.get(digest({key, rt::encode_assets({})}), [&] {
        const bundle made = make();
        std::string bytes;
        put_part(bytes, rt::encode_assets(made.lists));
        for (const std::string& page : made.page_files) put_part(bytes, page);
        return bytes;
    });
    std::string_view rest = stored;
    // Parts come back in the order they were put: the lists, then the pages.
    bundle found{rt::decode_assets(take_part(rest))};
    while (!rest.empty()) found.page_files.emplace_back(take_part(rest));
    return found;
}

void ship(const bundle& baked, const path& data, rt::asset_lists& all) {
    // Counted before pages are added: with 3 pages in `all`, a frame on the bundle's page 1 moves
    // to page 4.
    const int first_page = static_cast<int>(all.pages.size());
    for (std::size_t i = 0; i < baked.page_files.size(); ++i)
        write_file(data / all.pages.emplace_back(baked.lists.pages[i]).file, baked.page_files[i]);
    for (const rt::sprite_asset& sprite : baked.lists.sprites)
        for (rt::picture& frame : all.sprites.emplace_back(sprite).frames) frame.page += first_page;
    for (const rt::font_asset& font : baked.lists.fonts)
        for (rt::glyph& letter : all.fonts.emplace_back(font).glyphs) letter.image.page += first_page;
}

} // namespace bake
