#include "game/core/save_files.h"

#include "game/core/file_formats.h"
#include "game/core/records.h"
#include "game/core/starter_items.h"
#include "runtime/files/file_store.h"

#include <fmt/core.h>

namespace nilo {
namespace {

/// A build with another tag finds no settings file, and so wipes every slot at its first boot.
constexpr std::string_view build_tag = "23_9";

std::string player_path(int slot) {
    return fmt::format("txt_sf_dat_save_{}.sav", slot);
}

std::string items_path(int slot) {
    return fmt::format("txt_sf_dat_items_{}.sav", slot);
}

/// True for a file that was taken, whole or in part. One that could not be used at all is renamed, so that it
/// counts as missing. One that was taken in part stays where it is, so that the slot is never lost, and the
/// first change to it copies it aside.
template <class Target>
bool load_own(rt::file_store& files, const std::string& path, decoded (*decode)(std::string_view, Target&),
              Target& target) {
    if (!files.exists(path)) return false;
    switch (decode(files.read_own(path).value_or(""), target)) {
    case decoded::whole: return true;
    case decoded::damaged: files.keep_copy(path); return true;
    case decoded::unusable: break;
    }
    files.set_aside(path);
    return false;
}

} // namespace

void save_files::save_settings() {
    files_.write(settings_path(), encode_settings(all_));
}

void save_files::save_player() {
    // A save never reaches the disk ahead of the items saved before it: that pair could hold stars spent on a
    // fusion that the items never got, or an amulet that no one gives twice.
    files_.write(player_path(current_slot()), encode_player(all_), items_path(current_slot()));
}

void save_files::save_items() {
    files_.write(items_path(current_slot()), encode_items(all_.items));
}

void save_files::save_dialog(speaker who) {
    files_.write(dialog_path(who, current_slot()), encode_dialog(all_.npc));
}

void save_files::load_settings() {
    const std::string path = settings_path();
    if (!files_.exists(path)) return save_settings();
    const decoded read = decode_settings(files_.read_own(path).value_or(""), all_);
    if (read == decoded::whole) return;
    if (read == decoded::unusable) {
        all_.init_settings(all_.controls.con_type);
        all_.gameplay.game_installclean = false;
    }
    // Copied, never moved: a boot that found no settings would wipe the slots.
    files_.keep_copy(path);
}

void save_files::load_player() {
    if (load_own(files_, player_path(current_slot()), decode_player, all_)) return;
    all_.init_player();
    save_player();
}

bool save_files::load_items(rt::random_source& random) {
    if (!load_own(files_, items_path(current_slot()), decode_items, all_.items)) all_.init_items();
    const bool given = give_starter_items(all_, random);
    if (given) save_items();
    return given;
}

void save_files::load_dialog(speaker who) {
    const std::string path = dialog_path(who, current_slot());
    if (load_own(files_, path, decode_dialog, all_.npc)) return;
    // Never the last speaker's talk under this one's name.
    if (decode_dialog(files_.read_shipped(path).value_or(""), all_.npc) == decoded::unusable) all_.npc = {};
}

void save_files::delete_settings() {
    files_.remove(settings_path());
}

void save_files::delete_slot(int slot) {
    files_.remove(player_path(slot));
    delete_belongings(slot);
}

void save_files::delete_belongings(int slot) {
    files_.remove(items_path(slot));
    for (const speaker who : every<speaker>)
        if (who != speaker::bed_conscience) delete_dialog(who, slot);
}

void save_files::delete_dialog(speaker who, int slot) {
    files_.remove(dialog_path(who, slot));
}

void save_files::reset_prologue() {
    const stats_record fresh;
    all_.thoughts.exp[thought::dreamer] = 0;
    all_.stats.player_stars = fresh.player_stars;
    all_.stats.player_currenthp = fresh.player_currenthp;
    all_.stats.player_currentmp = fresh.player_currentmp;
    delete_dialog(speaker::all_conscience, current_slot());
    delete_dialog(speaker::bed_brom, current_slot());
    save_player();
}

int save_files::current_slot() const {
    return all_.gameplay.game_filecurrent;
}

std::string save_files::settings_path() const {
    return fmt::format("txt_sf_dat_{}_{}.sav", name_of(all_.controls.con_type), build_tag);
}

} // namespace nilo
