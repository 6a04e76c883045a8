/*
 * Brings an open talk to its choice and takes the answer a script wants. The answers on offer are
 * known here only as displayed text, so they are first matched back to lines of the speaker's
 * record. The talk behind each answer is then followed in that record, without playing it, and the
 * cursor moves only once a fitting answer is found.
 */
#include "playtest/answers.h"

#include "game/shell/dialog/conversation.h"
#include "game/shell/ui_all_nilo.h"
#include "playtest/driver.h"
#include "playtest/errors.h"

#include <string>
#include <vector>

namespace playtest {
namespace {

using nilo::button;

constexpr int longest_wait = 1200;

/// The text as the box shows it, with the names put in.
std::string shown_text(const nilo::dialog_line& line, const nilo::npc_record& speaker,
                       std::string_view player) {
    std::string text;
    for (const char letter : line.message_text) {
        if (letter == '@')
            text += player;
        else if (letter == '*')
            text += speaker.target_name;
        else
            text += letter;
    }
    return text;
}

/// The lines of the record that are being offered: the answers of the first line whose answers read as shown.
std::vector<int> offered_lines(const std::vector<nilo::dialog_line>& lines, const nilo::npc_record& speaker,
                               const std::vector<std::string>& answers, std::string_view player) {
    for (const nilo::dialog_line& asking : lines) {
        // Equal counts also keep the index into `answers` in range below.
        if (asking.next_ids.size() != answers.size()) continue;
        bool same = true;
        for (std::size_t each = 0; each < answers.size() && same; ++each)
            same = shown_text(lines[asking.next_ids[each]], speaker, player) == answers[each];
        if (same) return asking.next_ids;
    }
    return {};
}

/// Whether the talk that follows an answer fits, going on for as long as no choice comes.
bool fits(const std::vector<nilo::dialog_line>& lines, int answer, wanted_answer wanted,
          std::string_view line) {
    // The raw text is compared, so a script's line keeps its `@` and `*`. With `ending_on` the
    // last line decides: in a chain A, B, C, wanting B fails, because B still leads on to C.
    int at = answer;
    // The bound ends a chain that loops back on itself; such an answer fits neither wish.
    for (std::size_t steps = 0; steps <= lines.size(); ++steps) {
        const bool says_it = lines[at].message_text == line;
        if (says_it && wanted == wanted_answer::avoiding) return false;
        if (lines[at].next_ids.size() != 1) return wanted == wanted_answer::avoiding || says_it;
        at = lines[at].next_ids.front();
    }
    return false;
}

} // namespace

void pick_answer(driver& game, wanted_answer wanted, std::string_view line) {
    const auto scene = [&game]() -> const nilo::conversation::scene& {
        return nilo::shell_of(game.world()).talk().shown();
    };
    const auto offering = [&] {
        return game.data().common.dialog_active && !scene().answers.empty() &&
               nilo::shell_of(game.world()).talk().takes_input();
    };
    for (int waited = 0; waited < longest_wait && !offering(); ++waited) {
        // Every other frame passes without a tap, so that the game sees the button come up between
        // two of them.
        const bool tap = game.data().common.dialog_active && waited % 2 == 0;
        if (tap)
            game.press(button::a);
        else
            game.frames();
    }
    if (!offering()) throw unmet_expectation("no answers are offered");

    const nilo::npc_record& speaker = game.data().npc;
    int choice = -1;
    // The first list that matches the answers on screen settles it, even if none of its answers
    // fits.
    for (const auto* lines : {&speaker.statement_details, &speaker.repeatable_details}) {
        const std::vector<int> offered =
            offered_lines(*lines, speaker, scene().answers, game.data().stats.player_name);
        for (std::size_t each = 0; each < offered.size() && choice < 0; ++each)
            if (fits(*lines, offered[each], wanted, line)) choice = static_cast<int>(each);
        if (!offered.empty()) break;
    }
    if (choice < 0) throw unmet_expectation("no answer fits");

    // The selection is read anew after each step, and the idle frame lets the next press count as
    // a new one.
    while (scene().selected != choice) {
        game.press(button::down);
        game.frames();
    }
    game.press(button::a);
}

} // namespace playtest
