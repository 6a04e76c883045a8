// Feeds damaged settings, save, items and dialog files to their loaders. Meant for the sanitizer build:
//
//     fuzz_loaders [SECONDS [FIRST_SEED]]
//
// Each run has a seed of its own, so `fuzz_loaders 0 SEED` repeats the one that failed. The dialogs are the
// conversation of a played slot and every speaker's file as the game ships it.

#include "mutator.h"

#include "game/core/file_formats.h"
#include "game/core/records.h"
#include "game/core/save_files.h"
#include "game/core/starter_items.h"
#include "platform/files/folders.h"
#include "playtest/temporary_folder.h"
#include "playtest/words.h"
#include "runtime/files/base64.h"
#include "runtime/files/disk.h"
#include "runtime/files/file_store.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace nilo;

constexpr speaker played_talker = speaker::all_conscience;

/// One file to damage: its bytes before the damage, and how the game reads and writes it.
struct file_kind {
    std::string name;
    std::string path;
    bool in_base64;
    std::string (*encode)(const records&);
    decoded (*decode)(std::string_view, records&);
    std::string sample;
    /// The dialog that the game loads and saves beside the file.
    speaker talker = played_talker;
    unsigned long long runs = 0;
    unsigned long long disk_runs = 0;
};

/// The game's paths may separate folders with either slash.
std::string on_disk(const std::string& folder, const std::string& path) {
    std::string whole = folder + "/" + path;
    std::ranges::replace(whole, '\\', '/');
    return whole;
}

std::string encode_npc(const records& all) {
    return encode_dialog(all.npc);
}
decoded decode_npc(std::string_view bytes, records& all) {
    return decode_dialog(bytes, all.npc);
}

records played_slot() {
    records all;
    for (const item_kind kind : every<item_kind>) {
        all.items.equipment[kind].add({.item_modtype = {8, 21, -1, -1, -1, -1, -1, -1, -1},
                                       .item_modpotency = {0.5, 0.03, -1, -1, -1, -1, -1, -1, -1}});
        all.items.equipment[kind].add({});
    }
    all.concepts.activate(concept_kind::swords);
    all.npc.statement_settings = all.npc.repeatable_settings = {{0}, {1, 2}};
    all.npc.statement_details =
        all.npc.repeatable_details = {{.message_text = "Hello, @.", .next_ids = {1, 2}}, {}, {}};
    return all;
}

std::vector<file_kind> file_kinds(const std::string& data_folder) {
    const records played = played_slot();
    std::vector<file_kind> kinds{
        {"settings", "txt_sf_dat_desktop_23_9.sav", true, encode_settings, decode_settings},
        {"save", "txt_sf_dat_save_0.sav", true, encode_player, decode_player},
        {"items", "txt_sf_dat_items_0.sav", true, [](const records& all) { return encode_items(all.items); },
         [](std::string_view bytes, records& all) { return decode_items(bytes, all.items); }},
        {"played dialog", dialog_path(played_talker, 0), false, encode_npc, decode_npc},
    };
    for (file_kind& kind : kinds) kind.sample = kind.encode(played);
    for (const speaker who : every<speaker>) {
        const std::string path = dialog_path(who, 0);
        std::optional<std::string> shipped = rt::disk::read(on_disk(data_folder, path));
        if (!shipped) throw std::runtime_error("the game's data has no " + path);
        kinds.push_back(
            {std::string(name_of(who)), path, false, encode_npc, decode_npc, std::move(*shipped), who});
    }
    return kinds;
}

std::string damaged_file(const file_kind& kind, fuzz::mutator& damage) {
    std::string text = kind.sample;
    text.pop_back();
    if (kind.in_base64) text = rt::from_base64(text).value();

    text = damage.damage_values(text);
    if (damage.one_in(4)) text = damage.damage_bytes(text);
    const std::string bytes = (kind.in_base64 ? rt::to_base64(text) : text) + '\0';
    return damage.one_in(8) ? damage.damage_bytes(bytes) : bytes;
}

bool can_be_spoken(const std::vector<line_ids>& openings, const std::vector<dialog_line>& lines) {
    const auto exists = [&](int id) { return id >= 0 && id < std::ssize(lines); };
    const auto sound = [&](const line_ids& ids) {
        return ids.size() <= most_choices && std::ranges::all_of(ids, exists);
    };
    return std::ranges::all_of(openings, sound) && std::ranges::all_of(lines, sound, &dialog_line::next_ids);
}

bool can_be_played(const records& all) {
    const auto owned = [&](item_kind kind) { return !all.items.equipment[kind].empty(); };
    return owned(item_kind::body) && owned(item_kind::feet) && owned(item_kind::head) &&
           owned(item_kind_of(all.concepts.active_index)) &&
           can_be_spoken(all.npc.statement_settings, all.npc.statement_details) &&
           can_be_spoken(all.npc.repeatable_settings, all.npc.repeatable_details);
}

/// Null, or the promise that the decoder broke.
const char* check_decoder(const file_kind& kind, const std::string& bytes, records all) {
    const std::string before = kind.encode(all);
    const decoded read = kind.decode(bytes, all);
    const std::string saved = kind.encode(all);
    if (read == decoded::unusable && saved != before) return "an unusable file changed the records";

    records again;
    if (kind.decode(saved, again) != decoded::whole || kind.encode(again) != saved)
        return "what was loaded does not survive a save whole";
    rt::random_source random;
    give_starter_items(all, random);
    return can_be_played(all) ? nullptr : "the records cannot be played";
}

/// The same through the disk, which is far slower. A file that is not taken whole is kept aside before it is
/// saved over, and the player is told once. A dialog that can't be used gives way to the shipped one.
const char* check_loaders(const file_kind& kind, const std::string& bytes, const std::string& data_folder) {
    const playtest::temporary_folder folder;
    rt::file_store files(folder.path(), data_folder);
    files.write(kind.path, bytes);
    files.flush();

    records all;
    rt::random_source random;
    save_files saves(all, files);
    saves.load_settings();
    saves.load_player();
    static_cast<void>(saves.load_items(random));
    saves.load_dialog(kind.talker);
    saves.save_settings();
    saves.save_player();
    saves.save_items();
    saves.save_dialog(kind.talker);
    files.flush();
    records probe;
    const bool whole = kind.decode(bytes, probe) == decoded::whole;
    const std::optional<std::string> kept = rt::disk::read(on_disk(folder.path(), kind.path + ".damaged"));
    if (whole ? kept.has_value() : kept != bytes)
        return whole ? "a whole file was kept aside" : "a damaged file was lost";
    if (files.take_notices().size() != (whole ? 0U : 1U)) return "the player was not told once";
    return can_be_played(all) ? nullptr : "the loaded slot cannot be played";
}

} // namespace

int main(int count, char** arguments) try {
    using clock = std::chrono::steady_clock;
    constexpr int runs_per_disk_check = 32;
    constexpr std::int64_t default_seconds = 10;
    constexpr std::int64_t longest_seconds =
        7 * 24 * 60 * 60; // Keeps the end a time that the clock can hold.
    constexpr int bad_arguments = 2;
    // A mistyped time must not pass for a run that found nothing.
    std::int64_t seconds = default_seconds;
    unsigned long long first_seed = 1;
    try {
        if (count > 3) throw playtest::bad_request("too many arguments");
        if (count > 1) seconds = playtest::to_count(arguments[1], longest_seconds);
        if (count > 2) first_seed = static_cast<unsigned long long>(playtest::to_count(arguments[2]));
    } catch (const playtest::bad_request& wrong) {
        std::fprintf(stderr, "fuzz_loaders: %s\nusage: fuzz_loaders [SECONDS [FIRST_SEED]]\n", wrong.what());
        return bad_arguments;
    }
    const auto end = clock::now() + std::chrono::seconds(seconds);
    const std::string data_folder = platform::data_folder();
    const records played = played_slot();
    std::vector<file_kind> kinds = file_kinds(data_folder);
    for (const file_kind& kind : kinds) {
        records probe;
        if (kind.decode(kind.sample, probe) == decoded::whole) continue;
        std::fprintf(stderr, "%s: the undamaged file is not taken whole\n", kind.name.c_str());
        return EXIT_FAILURE;
    }

    unsigned long long seed = first_seed;
    do {
        // Written first, so that it is the last thing on the screen if a sanitizer stops the run.
        std::fprintf(stderr, "\rseed %llu", seed);
        fuzz::mutator damage(seed++);
        for (file_kind& kind : kinds) {
            const std::string bytes = damaged_file(kind, damage);
            const char* fault = check_decoder(kind, bytes, played);
            ++kind.runs;
            if (!fault && damage.one_in(runs_per_disk_check)) {
                fault = check_loaders(kind, bytes, data_folder);
                ++kind.disk_runs;
            }
            if (!fault) continue;
            std::fprintf(stderr, "\n%s (%s): %s\n", kind.name.c_str(), kind.path.c_str(), fault);
            return EXIT_FAILURE;
        }
    } while (clock::now() < end);

    std::fprintf(stderr, "\n%llu seeds found nothing:\n", seed - first_seed);
    for (const file_kind& kind : kinds)
        std::fprintf(stderr, "%-24s %6zu bytes, %llu runs, %llu through the disk\n", kind.name.c_str(),
                     kind.sample.size(), kind.runs, kind.disk_runs);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "fuzz_loaders: %s\n", failure.what());
    return EXIT_FAILURE;
}
