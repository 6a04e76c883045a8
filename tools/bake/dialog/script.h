#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct dialog_line {
    int source_line = 0;
    bool player_speaking = false;
    bool is_answer = false;
    std::string text;
    std::string target_emote;
    std::string player_emote;
    std::vector<int> next_ids; ///< Empty at the end of a talk; several are a choice.
};

/// A speaker's talks of one sort, and the lines that they point to.
struct talk_list {
    std::vector<std::vector<int>> openings;
    std::vector<dialog_line> lines;
    int unlocked = 0;
};

struct dialog_script {
    std::string name;
    int portrait_offset = 0;
    talk_list statements;
    talk_list repeatables;
};

/// Reads the format of assets/dialog. Throws with the line number.
dialog_script parse_dialog(std::string_view source);

} // namespace bake
