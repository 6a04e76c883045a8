#pragma once

#include <string>
#include <vector>

namespace nilo {

/// Positions in a list of lines: one to go on with, several for the player to choose from, none to end.
/// A loaded record holds only positions that exist, and at most `most_choices` of them.
using line_ids = std::vector<int>;
inline constexpr int most_choices = 5;

struct dialog_line {
    bool player_speaking = false;
    std::string message_text; ///< "@" stands for the player's name and "*" for the speaker's.
    std::string target_emote = "neutral";
    std::string player_emote = "neutral";
    line_ids next_ids;

    bool operator==(const dialog_line&) const = default;
};

/// One speaker's conversations, and how far they have come.
struct npc_record {
    std::string target_name;
    double target_x_offset = 0; ///< Of the speaker's portrait.

    // These count from 1, and may point past the end of their list.
    int current_statement = 0;
    int current_repeatable = 0;
    int unlocked_statement = 0;
    int unlocked_repeatable = 0;

    std::vector<line_ids> statement_settings; ///< The opening of each story statement.
    std::vector<dialog_line> statement_details;
    std::vector<line_ids> repeatable_settings; ///< The opening of each repeatable conversation.
    std::vector<dialog_line> repeatable_details;

    bool operator==(const npc_record&) const = default;
};

} // namespace nilo
