/*
 * Reads the sound table, with rows such as "snd_se_click 12 effect", checking each row by itself
 * and then against the rows before it. An error carries the line number and the row's first word.
 */
#include "bake/audio/sound_table.h"

#include "bake/audio/plain_text.h"
#include "bake/error.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake {

namespace {

struct category_row {
    std::string_view word;
    std::string_view prefix;
    rt::sound_category category;
};

constexpr std::array<category_row, 4> categories{{
    {"music", "snd_bm_", rt::sound_category::music},
    {"effect", "snd_se_", rt::sound_category::effect},
    {"menu", "snd_ms_", rt::sound_category::menu},
    {"touch", "snd_ts_", rt::sound_category::touch},
}};

constexpr int highest_number = 9999;

rt::sound_asset parse_row(const line_of_words& words) {
    if (words.size() != 3) throw error("a row is a name, a number or \"-\", and a category");
    const auto* const kind = std::ranges::find(categories, words[2], &category_row::word);
    if (kind == categories.end()) throw error(fmt::format("unknown category \"{}\"", words[2]));
    // The prefixes differ, so a name fits one category only. Scores, which add_score names with
    // snd_bm_, can therefore pair only with music rows.
    if (!words[0].starts_with(kind->prefix))
        throw error(fmt::format("{} names begin with {}", kind->word, kind->prefix));

    rt::sound_asset sound{.name = words[0], .category = kind->category};
    // With "-" the number keeps the default that sound_asset gives it.
    if (words[1] != "-") sound.number = static_cast<int>(number_between(words[1], 0, highest_number));
    return sound;
}

void add_row(std::vector<rt::sound_asset>& sounds, const line_of_words& words) {
    const rt::sound_asset sound = parse_row(words);
    for (const rt::sound_asset& other : sounds) {
        if (other.name == sound.name) throw error("it is listed twice");
        // Numbers below zero are left out of the comparison, so they may repeat.
        if (sound.number >= 0 && other.number == sound.number)
            throw error(fmt::format("number {} belongs to {}", sound.number, other.name));
    }
    sounds.push_back(sound);
}

} // namespace

std::vector<rt::sound_asset> parse_sound_table(std::string_view text) {
    std::vector<rt::sound_asset> sounds;
    for_each_line_of_words(
        text, [&](const line_of_words& words) { within(words[0], [&] { add_row(sounds, words); }); });
    return sounds;
}

} // namespace bake
