/*
 * Turns folders of drawings into bundles of sprites on shared pages. `bake_sprites` runs
 * `bake_folder` for each folder, which bakes each drawing through `bake_drawing` and then repacks
 * all their pictures together in `merge`. Results are cached at both levels, so a change to one
 * drawing redraws that drawing and repacks its folder, while the others come from the cache.
 * Throughout, cutouts are kept in the order of sprites and their frames, which is how packed
 * pictures find their way back.
 */
#include "bake/art/sprites.h"

#include "bake/art/atlas.h"
#include "bake/art/still.h"
#include "bake/error.h"
#include "bake/id_headers.h"
#include "bake/parallel.h"

#include <algorithm>

namespace bake {
namespace {

constexpr std::string_view shared_folder = "common";

/// `frames` are those of all the sprites, in order.
bundle pack_sprites(std::vector<rt::sprite_asset> sprites, const std::vector<cutout>& frames,
                    const std::string& group) {
    const atlas packed = pack(frames);
    // Pictures come back in the order of the cutouts, so one iterator over all sprites is enough.
    // It relies on there being exactly as many cutouts as frames in total.
    auto next = packed.pictures.begin();
    for (rt::sprite_asset& sprite : sprites)
        for (rt::picture& frame : sprite.frames) frame = *next++;
    bundle result{{.sprites = std::move(sprites)}};
    result.add_pages(packed.pages, group);
    return result;
}

bundle draw_sprites(const drawing& source) {
    // The jobs point into this vector, so it must stay unchanged until they have all run.
    const std::vector<sprite_source> sprites = source.sprites();
    std::vector<rt::sprite_asset> assets;
    std::vector<std::pair<const sprite_source*, int>> jobs;
    for (const sprite_source& sprite : sprites) {
        assets.push_back(sprite.asset);
        for (int frame = 0; frame < std::ssize(sprite.asset.frames); ++frame)
            jobs.emplace_back(&sprite, frame);
    }
    // Sized up front so that each job writes only its own slot: no lock is needed, and the order
    // doesn't depend on which job ends first.
    std::vector<cutout> frames(jobs.size());
    parallel_for(jobs.size(), [&](std::size_t i) {
        const sprite_source& sprite = *jobs[i].first;
        const image whole =
            within(sprite.asset.name, [&] { return draw_frame(source, sprite, jobs[i].second); });
        frames[i] = trim(whole, {sprite.asset.box.left, sprite.asset.box.top}, sprite.density);
    });
    return pack_sprites(std::move(assets), frames, "drawing");
}

// Copies a picture back off its page: with texels starting at (10, 20), pixel (0, 0) comes from
// (10, 20) there. The area was already trimmed and is kept.
cutout lift(const rt::picture& frame, const std::vector<image>& pages) {
    const rt::rect& texels = frame.texels;
    cutout result{image(static_cast<int>(texels.width()), static_cast<int>(texels.height())), frame.area};
    for (int y = 0; y < result.pixels.height; ++y)
        for (int x = 0; x < result.pixels.width; ++x)
            result.pixels.at(x, y) =
                pages[frame.page].at(static_cast<int>(texels.left) + x, static_cast<int>(texels.top) + y);
    return result;
}

/// Moves the sprites of several drawings onto common pages.
bundle merge(const std::vector<bundle>& parts, const std::string& group) {
    std::vector<rt::sprite_asset> sprites;
    std::vector<cutout> frames;
    for (const bundle& part : parts) {
        // A frame's page number counts within its own part, so each part's frames are lifted from
        // that part's pages.
        const std::vector<image> pages = part.pages();
        for (const rt::sprite_asset& sprite : part.lists.sprites)
            for (const rt::picture& frame : sprites.emplace_back(sprite).frames)
                frames.push_back(lift(frame, pages));
    }
    return pack_sprites(std::move(sprites), frames, group);
}

bundle bake_folder(const path& folder, const cache& results) {
    const std::string group = folder.filename();
    const std::vector<path> files = files_under(folder, ".svg");
    std::deque<drawing> drawings;
    std::string fingerprints;
    // Drawings are loaded even when the folder's result is cached, as only loading reveals which
    // included files belong in the key.
    for (const path& file : files)
        fingerprints += within(file.string(), [&] { return drawings.emplace_back(file).fingerprint(); });
    return cached_bundle(results, digest({sprites_revision, group, fingerprints}), [&] {
        std::vector<bundle> parts;
        for (std::size_t i = 0; i < files.size(); ++i)
            parts.push_back(within(files[i].string(), [&] { return bake_drawing(drawings[i], results); }));
        return merge(parts, group);
    });
}

std::vector<path> art_folders(const path& art) {
    std::vector<path> folders;
    if (!std::filesystem::is_directory(art)) return folders;
    for (const auto& entry : std::filesystem::directory_iterator(art))
        if (entry.is_directory() && entry.path().filename() != shared_folder) folders.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the output the same from run to run.
    std::ranges::sort(folders);
    return folders;
}

} // namespace

bundle bake_drawing(const drawing& source, const cache& results) {
    return cached_bundle(results, digest({sprites_revision, source.fingerprint()}),
                         [&] { return draw_sprites(source); });
}

void bake_sprites(const workshop& shop, rt::asset_lists& all) {
    const std::vector<path> folders = art_folders(shop.assets / "art");
    std::vector<bundle> baked(folders.size());
    // `draw_sprites` calls `parallel_for` again inside these jobs, so it has to bear nesting.
    parallel_for(folders.size(), [&](std::size_t i) { baked[i] = bake_folder(folders[i], shop.results); });
    // Shipping is done one folder at a time, because every folder adds to the same lists.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        ship(baked[i], shop.data, all);
        within(folders[i].string(), [&] {
            // Checked after each folder, so that a name clash is reported for the folder that
            // brought it in.
            check_distinct(names_of(all.sprites));
            write_id_header(shop.ids / ("art_" + folders[i].filename().string() + ".h"), sprite_ids,
                            names_of(baked[i].lists.sprites));
        });
    }
}

} // namespace bake
