/*
 * Reads a dialog source row by row into two lists of steps, statements and repeatables, and has
 * link_talks() join each list up at the end. Settings come before the first "==" row; after it, a
 * row's first characters choose its kind. The parser carries the current list and both emotions
 * from row to row.
 */
#include "bake/dialog/script.h"

#include "bake/dialog/flow.h"
#include "bake/error.h"
#include "bake/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace bake {
namespace {

using role = dialog_step::role;

constexpr std::array<std::string_view, 32> emotions{
    "afraid",        "agreed",     "amazed",       "angry",     "bored",      "confused", "depressed",
    "determined",    "devastated", "disappointed", "disgusted", "distracted", "eager",    "embarrassed",
    "flabbergasted", "furious",    "goofy",        "happy",     "hostile",    "hurt",     "nervous",
    "neutral",       "overjoyed",  "pensive",      "respect",   "sad",        "serious",  "smug",
    "surprised",     "terrified",  "tired",        "waving"};
constexpr const char* first_emotion = "neutral";

// Splits at the first colon only, so the text can have more: "happy: Wait: no" gives "happy" and
// "Wait: no".
std::pair<std::string_view, std::string_view> split_at_colon(std::string_view row) {
    const std::size_t colon = row.find(':');
    if (colon == std::string_view::npos) throw error("expected a colon");
    return {trim(row.substr(0, colon)), trim(row.substr(colon + 1))};
}

class parser {
public:
    void read(std::string_view whole_row, int number) {
        const std::string_view row = trim(whole_row);
        if (row.empty() || row.starts_with('#')) return;
        // The indent must come from the untrimmed row, as `row` has lost it.
        dialog_step step{.source_line = number, .indent = whole_row.find_first_not_of(blanks)};
        if (row.starts_with("==")) return open_talk(split(row.substr(2)), step);
        if (!steps_) return read_setting(row);
        if (row.starts_with("->")) {
            step.what = role::jump;
            step.label = trim(row.substr(2));
        } else if (row.starts_with('[') && row.ends_with(']')) {
            step.what = role::label;
            step.label = row.substr(1, row.size() - 2);
        } else if (row.find_first_of("*@?") == 0) {
            step.what = row.starts_with('?') ? role::answer : role::line;
            step.line = read_line(row, number);
        } else {
            // Adds to the last step instead of making one. A leading backslash is dropped, which
            // lets more text start with a marker: "\# 3" adds "# 3", where a bare "# 3" would be
            // skipped as a comment.
            return continue_line(row.substr(row.starts_with('\\') ? 1 : 0), step.indent);
        }
        steps_->push_back(std::move(step));
    }

    // Moves the script out, so it can be called only once. Talks are linked first because the
    // check on repeatables needs their count.
    dialog_script finish() {
        script_.statements = link(statements_, unlocked_statements_);
        script_.repeatables = link(repeatables_, unlocked_repeatables_);
        if (script_.name.empty()) throw error("the speaker has no name");
        if (script_.repeatables.unlocked < 1) throw error("there must be an unlocked repeatable talk");
        return std::move(script_);
    }

private:
    // link_talks() unlocks all talks, and a setting can only lower that. Of 5 talks, a setting of
    // 2 leaves 2, no setting leaves 5, and 6 is refused.
    static talk_list link(const std::vector<dialog_step>& steps, std::optional<int> unlocked) {
        talk_list talks = link_talks(steps);
        if (unlocked && (*unlocked < 0 || *unlocked > talks.unlocked))
            throw error(fmt::format("{} talks are unlocked, but there are {}", *unlocked, talks.unlocked));
        talks.unlocked = unlocked.value_or(talks.unlocked);
        return talks;
    }

    void read_setting(std::string_view row) {
        const auto [key, value] = split_at_colon(row);
        if (key == "name")
            script_.name = value;
        else if (key == "offset")
            script_.portrait_offset = to_integer(value);
        else if (key == "unlocked statements")
            unlocked_statements_ = to_integer(value);
        else if (key == "unlocked repeatables")
            unlocked_repeatables_ = to_integer(value);
        else
            throw error(fmt::format("unknown setting \"{}\"", key));
    }

    // Words after the first are ignored. Talks of both sorts can alternate, as each "==" row picks
    // its list again.
    void open_talk(const std::vector<std::string>& words, dialog_step step) {
        if (words.empty() || (words[0] != "statement" && words[0] != "repeatable"))
            throw error("expected \"== statement\" or \"== repeatable\"");
        steps_ = words[0] == "statement" ? &statements_ : &repeatables_;
        step.what = role::opening;
        steps_->push_back(std::move(step));
        // Emotions carry over from line to line, but not into the next talk.
        target_emote_ = player_emote_ = first_emotion;
    }

    // The first word is the talker's emotion, the second the listener's, and one left out stays as
    // it was. After "*happy sad: Hi", the row "@: Oh" still has the speaker happy and the player
    // sad. Answers count as the player's lines.
    dialog_line read_line(std::string_view row, int number) {
        const bool player = !row.starts_with('*');
        const auto [moods, text] = split_at_colon(row.substr(1));
        const std::vector<std::string> words = split(moods);
        for (const std::string& word : words)
            if (std::ranges::find(emotions, word) == emotions.end())
                throw error(fmt::format("unknown emotion \"{}\"", word));
        if (words.size() > 2) throw error("a line has at most two emotions: the talker's and the listener's");
        if (!words.empty()) (player ? player_emote_ : target_emote_) = words[0];
        if (words.size() == 2) (player ? target_emote_ : player_emote_) = words[1];
        return {number, player, row.starts_with('?'), std::string(text), target_emote_, player_emote_};
    }

    // The list can't be empty here, since its opening row was added when it was chosen. Only a
    // line can go on, and only with a deeper indent; an answer must fit on one row.
    void continue_line(std::string_view text, std::size_t indent) {
        dialog_step& last = steps_->back();
        if (last.what != role::line || indent <= last.indent)
            throw error(
                "expected a row that starts with *, @, ?, -> or [, or more text indented under a line");
        last.line.text.append(" ").append(text);
    }

    dialog_script script_;
    std::optional<int> unlocked_statements_;
    std::optional<int> unlocked_repeatables_;
    std::vector<dialog_step> statements_;
    std::vector<dialog_step> repeatables_;
    std::vector<dialog_step>* steps_ = nullptr; ///< Those of the talk being read.
    std::string target_emote_;
    std::string player_emote_;
};

} // namespace

dialog_script parse_dialog(std::string_view source) {
    parser reader;
    for_each_row(source, [&](std::string_view row, int number) { reader.read(row, number); });
    return reader.finish();
}

} // namespace bake
