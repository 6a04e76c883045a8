/*
 * Parses dialogue scripts into numbered lines that name their successors, then bakes them to JSON
 * files, one for a slot. One test looks at the parsed links, one at the bytes of a baked file, and
 * the last at the reasons for refusing a script.
 */
#include "bake/dialog/dialogs.h"
#include "bake/dialog/script.h"
#include "bake/scratch_workshop.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using ids = std::vector<int>;

class dialogs : public scratch_workshop {
protected:
    void bake(const std::string& source) {
        rt::font_asset font;
        for (char letter = ' '; letter <= '~'; ++letter)
            font.glyphs[letter] = {.advance = 10, .present = true};
        folder.write("dialog/air_sensei.txt", source);
        bake_dialogs(shop, font);
    }
};

TEST_F(dialogs, branches_rejoin_after_their_choice_and_jumps_lead_anywhere) {
    const talk_list talks = parse_dialog(R"(name: Owl
== repeatable
*: 0
[again]
?: 1
    *: 2
    ?: 3
        -> again
    ?: 4
?: 5
    -> end
?: 6
@: 7
== repeatable
-> again
)")
                                .repeatables;
    std::vector<ids> next;
    for (const dialog_line& line : talks.lines) next.push_back(line.next_ids);
    EXPECT_EQ(next, (std::vector<ids>{{1, 5, 6}, {2}, {3, 4}, {1, 5, 6}, {7}, {}, {7}, {}}));
    EXPECT_EQ(talks.openings, (std::vector<ids>{{0}, {1, 5, 6}}));
}

TEST_F(dialogs, every_slot_gets_the_record_and_a_zero_byte) {
    bake("name: Owl\noffset: -4\nunlocked statements: 0\n== statement\n* happy sad: Who:\n  \\@?\n@: Me.\n"
         "== repeatable\n*: Hoo.\n");
    const std::string bytes = read_file(shop.data / "txt_jf_dia_air/txt_jf_dia_air_sensei_2.json");
    EXPECT_EQ(files_under(shop.data).size(), 3);
    // The first zero byte must be the last byte, so that reading the text as a C string yields the
    // whole record.
    ASSERT_EQ(bytes.find('\0'), bytes.size() - 1);
    EXPECT_EQ(nlohmann::json::parse(bytes.c_str()), nlohmann::json::parse(R"({
        "target_name": "Owl", "target_x_offset": -4,
        "current_statement": 1, "unlocked_statement": 0, "current_repeatable": 1, "unlocked_repeatable": 1,
        "statement_settings": [{"statement_ids": [0]}], "repeatable_settings": [{"repeatable_ids": [0]}],
        "statement_details": [
          {"player_speaking": false, "message_text": "Who: @?", "target_emote": "happy", "player_emote": "sad", "next_ids": [1]},
          {"player_speaking": true, "message_text": "Me.", "target_emote": "happy", "player_emote": "sad", "next_ids": null}],
        "repeatable_details": [
          {"player_speaking": false, "message_text": "Hoo.", "target_emote": "neutral", "player_emote": "neutral", "next_ids": null}]
    })"));
}

TEST_F(dialogs, a_talk_that_the_game_could_not_show_or_finish_is_refused) {
    // A jump loop without a line goes round, while one that shows a line but has no way out would
    // never end.
    const std::pair<std::string, std::string> cases[] = {
        {"* sleepy: Hoo.", "line 3: unknown emotion \"sleepy\""},
        {"?: a\n?: b\n?: c\n?: d\n?: e\n?: f", "at most five"},
        {"?: Would you believe that my name is @\n?: No", "under 500"},
        {"*: Caf\u00e9", "ASCII"},
        {"*: Hoo.\n-> nest", "[nest]"},
        {"[nest]\n-> nest", "go round"},
        {"[nest]\n*: Hoo.\n-> nest", "never end"},
        {"", "nothing to say"},
    };
    for (const auto& [talk, reason] : cases) {
        // Two lines go before the talk, which makes its first line number 3 in the messages.
        const std::string source = "name: Owl\n== repeatable\n" + talk;
        EXPECT_THAT([&] { bake(source); }, fails_with("air_sensei.txt", reason));
    }
    EXPECT_THAT([&] { bake("name: Owl\n== statement\n*: Hoo."); }, fails_with("unlocked repeatable"));
}

} // namespace
} // namespace bake
