// Feeds damaged settings, save, items and dialog files to their loaders. Meant for the sanitizer build:
//
//     fuzz_loaders [SECONDS [FIRST_SEED]]
//
// Each run has a seed of its own, so `fuzz_loaders 0 SEED` repeats the one that failed.

#include "mutator.h"

#include "game/core/file_formats.h"
#include "game/core/records.h"
#include "game/core/save_files.h"
#include "game/core/starter_items.h"
#include "playtest/temporary_folder.h"
#include "runtime/base64.h"
#include "runtime/disk.h"
#include "runtime/file_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nilo;

constexpr speaker talker = speaker::all_conscience;

struct file_kind {
    std::string path;
    bool in_base64;
    std::string (*encode)(const records&);
    decoded (*decode)(std::string_view, records&);
};

std::array<file_kind, 4> file_kinds() {
    return {{
        {"txt_sf_dat_desktop_23_9.sav", true, encode_settings, decode_settings},
        {"txt_sf_dat_save_0.sav", true, encode_player, decode_player},
        {"txt_sf_dat_items_0.sav", true, [](const records& all) { return encode_items(all.items); },
         [](std::string_view bytes, records& all) { return decode_items(bytes, all.items); }},
        {dialog_path(talker, 0), false, [](const records& all) { return encode_dialog(all.npc); },
         [](std::string_view bytes, records& all) { return decode_dialog(bytes, all.npc); }},
    }};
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

std::string damaged_file(const file_kind& kind, const records& sample, fuzz::mutator& damage) {
    std::string text = kind.encode(sample);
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
/// saved over, and the player is told once.
const char* check_loaders(const file_kind& kind, const std::string& bytes) {
    const playtest::temporary_folder folder;
    rt::file_store files(folder.path(), folder.path() + "/shipped");
    files.write(kind.path, bytes);
    files.flush();

    records all;
    rt::random_source random;
    save_files saves(all, files);
    saves.load_settings();
    saves.load_player();
    static_cast<void>(saves.load_items(random));
    saves.load_dialog(talker);
    saves.save_settings();
    saves.save_player();
    saves.save_items();
    saves.save_dialog(talker);
    files.flush();
    records probe;
    const bool whole = kind.decode(bytes, probe) == decoded::whole;
    std::string kept_path = folder.path() + "/" + kind.path + ".damaged";
    std::replace(kept_path.begin(), kept_path.end(), '\\', '/');
    const std::optional<std::string> kept = rt::disk::read(kept_path);
    if (whole ? kept.has_value() : kept != bytes)
        return whole ? "a whole file was kept aside" : "a damaged file was lost";
    if (files.take_notices().size() != (whole ? 0U : 1U)) return "the player was not told once";
    return can_be_played(all) ? nullptr : "the loaded slot cannot be played";
}

} // namespace

int main(int count, char** arguments) {
    using clock = std::chrono::steady_clock;
    constexpr int runs_per_disk_check = 32;
    const auto end = clock::now() + std::chrono::seconds(count > 1 ? std::atoi(arguments[1]) : 10);
    const unsigned long long first_seed = count > 2 ? std::strtoull(arguments[2], nullptr, 10) : 1;
    const records sample = played_slot();

    unsigned long long seed = first_seed;
    do {
        // Written first, so that it is the last thing on the screen if a sanitizer stops the run.
        std::fprintf(stderr, "\rseed %llu", seed);
        fuzz::mutator damage(seed++);
        for (const file_kind& kind : file_kinds()) {
            const std::string bytes = damaged_file(kind, sample, damage);
            const char* fault = check_decoder(kind, bytes, sample);
            if (!fault && damage.one_in(runs_per_disk_check)) fault = check_loaders(kind, bytes);
            if (!fault) continue;
            std::fprintf(stderr, "\n%s: %s\n", kind.path.c_str(), fault);
            return EXIT_FAILURE;
        }
    } while (clock::now() < end);

    std::fprintf(stderr, "\n%llu runs of each loader found nothing\n", seed - first_seed);
    return EXIT_SUCCESS;
}
