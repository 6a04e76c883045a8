/*
 * Compiles each speaker's dialog source to JSON, after checking that the font can show its lines
 * and that answers stay under a width limit. The same bytes go to one file per save slot. Once all
 * are written, files left from earlier bakes are removed from the dialog folders.
 */
#include "bake/dialog/dialogs.h"

#include "bake/dialog/script.h"
#include "bake/error.h"
#include "bake/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using json = nlohmann::ordered_json;

constexpr int save_slots = 3;
constexpr std::string_view file_prefix = "txt_jf_dia_";
constexpr double answer_width_limit = 500;
constexpr std::size_t longest_player_name = 21;

// Measures the line at its longest: "@" becomes a name of 21 letters W and "*" the speaker's name.
// All lines need their glyphs, but only answers have a width limit, and exactly 500 is already too
// wide.
void check_line(const dialog_line& line, const std::string& speaker, const rt::font_asset& font) {
    const std::string shown =
        replace_all(replace_all(line.text, "@", std::string(longest_player_name, 'W')), "*", speaker);
    double width = 0;
    for (const unsigned char letter : shown) {
        if (letter >= font.glyphs.size() || !font.glyphs[letter].present)
            throw error("the font has only the letters of ASCII");
        width += font.glyphs[letter].advance;
    }
    if (line.is_answer && width >= answer_width_limit)
        throw error(
            fmt::format("the answer can be {} px wide; it must stay under {}", width, answer_width_limit));
}

void add_talks(json& file, const std::string& sort, const talk_list& talks) {
    json settings = json::array();
    for (const std::vector<int>& ids : talks.openings) settings.push_back({{sort + "_ids", ids}});
    // Details keep the order of the lines, because ids are positions in this array. A line that
    // ends its talk gets null instead of an empty list.
    json details = json::array();
    for (const dialog_line& line : talks.lines)
        details.push_back({{"player_speaking", line.player_speaking},
                           {"message_text", line.text},
                           {"target_emote", line.target_emote},
                           {"player_emote", line.player_emote},
                           {"next_ids", line.next_ids.empty() ? json() : json(line.next_ids)}});
    file["current_" + sort] = 1;
    file["unlocked_" + sort] = talks.unlocked;
    file[sort + "_settings"] = std::move(settings);
    file[sort + "_details"] = std::move(details);
}

std::string compile(std::string_view source, const rt::font_asset& font) {
    const dialog_script script = parse_dialog(source);
    for (const talk_list* talks : {&script.statements, &script.repeatables})
        for (const dialog_line& line : talks->lines)
            within(fmt::format("line {}", line.source_line), [&] { check_line(line, script.name, font); });
    json file{{"target_name", script.name}, {"target_x_offset", script.portrait_offset}};
    add_talks(file, "statement", script.statements);
    add_talks(file, "repeatable", script.repeatables);
    return file.dump() + '\0';
}

} // namespace

std::vector<path> bake_dialogs(const workshop& shop, const rt::font_asset& font) {
    std::vector<path> written;
    for (const path& source : files_under(shop.assets / "dialog", ".txt")) {
        const std::string bytes = within(source.string(), [&] { return compile(read_file(source), font); });
        const std::string speaker = source.stem();
        // From cave_bob.txt come txt_jf_dia_cave/txt_jf_dia_cave_bob_0.json to _2.json. Without an
        // underscore, the whole name goes into the folder's.
        const path folder =
            shop.data / fmt::format("{}{}", file_prefix, speaker.substr(0, speaker.find('_')));
        for (int slot = 0; slot < save_slots; ++slot)
            write_file(written.emplace_back(folder / fmt::format("{}{}_{}.json", file_prefix, speaker, slot)),
                       bytes);
    }
    // Goes by the folders in the data rather than the sources, so a zone whose sources are all
    // gone is emptied too.
    for (const auto& entry : std::filesystem::directory_iterator(shop.data))
        if (entry.path().filename().string().starts_with(file_prefix)) remove_others(entry.path(), written);
    return written;
}

} // namespace bake
