/*
 * Runs the bake steps in the order that their inputs need. The steps fill one shared list of
 * assets, and maps and dialogs read what earlier steps put there. The id headers and the catalogue
 * are written from the finished lists.
 */
#include "bake/bake.h"

#include "bake/art/icons.h"
#include "bake/art/sprites.h"
#include "bake/audio/sounds.h"
#include "bake/dialog/dialogs.h"
#include "bake/fonts/fonts.h"
#include "bake/id_headers.h"
#include "bake/rooms/rooms.h"
#include "runtime/files/data_files.h"

#include <algorithm>

namespace bake {
namespace {

constexpr std::string_view dialog_font = "fnt_large_1x";

/// Makes a folder of the data a copy of the sources' folder of that name. Gives the copies.
std::vector<path> copy_folder(const workshop& shop, const path& name) {
    // A file that has gone from the sources goes from the copy too.
    std::vector<path> copies;
    for (const path& file : files_under(shop.assets / name))
        write_file(copies.emplace_back(shop.data / file.lexically_relative(shop.assets)), read_file(file));
    remove_others(shop.data / name, copies);
    return copies;
}

/// The game checks at start that these are all there, so that a damaged install can't pass unnoticed.
void list_files(const workshop& shop, const std::vector<path>& files, rt::asset_lists& all) {
    // Paths are kept relative to the data folder and with forward slashes, whatever the platform.
    for (const path& file : files) all.files.push_back(file.lexically_relative(shop.data).generic_string());
}

void remove_old_pages(const workshop& shop, const std::vector<rt::atlas_page>& pages) {
    std::vector<path> current;
    for (const rt::atlas_page& page : pages) current.push_back(shop.data / page.file);
    remove_others(shop.data / "pages", current);
}

} // namespace

rt::asset_lists bake_all(const workshop& shop) {
    rt::asset_lists all;
    bake_sprites(shop, all);
    all.sounds = bake_sounds(shop);
    ship(bake_fonts(shop), shop.data, all);
    // Maps are baked against the sprites, sounds and fonts, so those must be in `all` by now.
    baked_maps maps = bake_maps(shop.assets / "maps", rt::catalogue(all));
    all.rooms = std::move(maps.rooms);
    all.paths = std::move(maps.paths);
    list_files(shop, bake_dialogs(shop, *std::ranges::find(all.fonts, dialog_font, &rt::font_asset::name)),
               all);
    for (const char* folder : {"shaders", "site"}) list_files(shop, copy_folder(shop, folder), all);
    list_files(shop, bake_icons(shop), all);

    write_id_header(shop.ids / "fonts.h", font_ids, names_of(all.fonts));
    write_id_header(shop.ids / "sounds.h", sound_ids, names_of(all.sounds));
    write_id_header(shop.ids / "rooms.h", room_ids, names_of(all.rooms));
    write_id_header(shop.ids / "paths.h", path_ids, names_of(all.paths));
    write_file(shop.data / rt::catalogue_file, rt::compress(rt::encode_assets(all)));
    // Old pages go after the new catalogue is written: removed sooner, a bake that then failed
    // would leave the old catalogue naming files that are gone.
    remove_old_pages(shop, all.pages);
    return all;
}

} // namespace bake
