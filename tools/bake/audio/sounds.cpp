/*
 * Bakes each row of the sound table into a file and returns the rows with file names and lengths
 * filled in. Recipes and scores are first gathered by name, each with a cache key and a function
 * that makes its bytes, but nothing is synthesised yet. Only when the table and the sources match
 * both ways are the sounds baked, in parallel. The files written are then listed for
 * remove_others.
 */
#include "bake/audio/sounds.h"

#include "bake/audio/orchestra.h"
#include "bake/audio/score.h"
#include "bake/audio/sound_file.h"
#include "bake/audio/sound_table.h"
#include "bake/audio/synthesiser.h"
#include "bake/error.h"
#include "bake/parallel.h"
#include "bake/workshop.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bake {

namespace {

// Goes into the cache key of each effect, so changing the string gives them all new keys;
// music_step does the same for scores.
constexpr std::string_view effect_step = "effect 2";
constexpr std::string_view music_step = "music 2";

/// Where a sound comes from, and how its file is made.
struct source {
    path file;
    std::string key; ///< In the cache.
    std::function<std::string()> make;
};

using sources_by_name = std::map<std::string, source>;

void add_source(sources_by_name& sources, const std::string& name, const source& added) {
    // emplace leaves an existing entry alone, so on a clash `place` is the earlier source, which
    // the error names.
    const auto [place, is_new] = sources.emplace(name, added);
    if (!is_new) throw error(added.file.string(), name, "it is also in " + place->second.file.string());
}

void add_recipes(sources_by_name& sources, const path& file) {
    const std::string text = read_file(file);
    for (const recipe& sound : within(file.string(), [&] { return parse_recipes(text); })) {
        // Captures a copy, since the function is called after the loop variable is gone.
        const auto make = [sound] { return encode_sound(synthesise(sound), sound_format::wav); };
        // The key covers the text of the whole file, so editing one recipe gives new keys to its
        // neighbours too. The name tells apart the sounds that share a file.
        add_source(sources, sound.name, {file, digest({effect_step, sound.name, text}), make});
    }
}

void add_score(sources_by_name& sources, const path& file) {
    const std::string abc = read_file(file);
    const auto make = [abc] { return encode_sound(perform(compile_score(abc)), sound_format::ogg); };
    add_source(sources, "snd_bm_" + file.stem().string(),
               {file, digest({music_step, NILO_SOUND_BANK, abc}), make});
}

void check_pairing(const std::vector<rt::sound_asset>& sounds, const sources_by_name& sources,
                   const path& table) {
    // Once this has passed, the sources.at in the parallel loop finds an entry for each row.
    for (const rt::sound_asset& sound : sounds)
        if (!sources.contains(sound.name))
            throw error(table.string(), sound.name, "it has no recipe or score");
    for (const auto& [name, origin] : sources)
        if (std::ranges::find(sounds, name, &rt::sound_asset::name) == sounds.end())
            throw error(origin.file.string(), name, "it has no row in " + table.string());
}

void bake_sound(rt::sound_asset& sound, const source& origin, const workshop& shop) {
    within(origin.file.string() + ": " + sound.name, [&] {
        const std::string bytes = shop.results.get(origin.key, origin.make);
        const bool is_music = sound.category == rt::sound_category::music;
        sound.file = fmt::format("sounds/{}.{}", sound.name, is_music ? "ogg" : "wav");
        // Measured from the encoded bytes, so it doesn't matter whether they were just made or
        // came from the cache.
        sound.seconds = encoded_seconds(bytes);
        write_file(shop.data / sound.file, bytes);
    });
}

} // namespace

std::vector<rt::sound_asset> bake_sounds(const workshop& shop) {
    const path table = shop.assets / "sounds" / "table.txt";
    std::vector<rt::sound_asset> sounds =
        within(table.string(), [&] { return parse_sound_table(read_file(table)); });

    sources_by_name sources;
    for (const path& file : files_under(shop.assets / "sounds", ".sfx")) add_recipes(sources, file);
    for (const path& file : files_under(shop.assets / "music", ".abc")) add_score(sources, file);
    check_pairing(sounds, sources, table);

    // Each call changes only its own row, and the shared sources are only read.
    parallel_for(sounds.size(),
                 [&](std::size_t i) { bake_sound(sounds[i], sources.at(sounds[i].name), shop); });

    std::vector<path> written;
    for (const rt::sound_asset& sound : sounds) written.push_back(shop.data / sound.file);
    remove_others(shop.data / "sounds", written);
    return sounds;
}

} // namespace bake
