/*
 * Runs one talk at a time, from choosing an opening to saving what was heard. start loads the
 * speaker's record and freezes the enemies, step fades, types and finally closes, and press turns
 * buttons into moves through the lines. The lines form a graph: each names the ids that follow it,
 * where several ids are a choice and none is the end. The scene holds what is to be shown, and its
 * story flag decides which of the record's two lists the ids refer to.
 */
#include "game/shell/dialog/conversation.h"

#include "game/game.h"
#include "game/shell/enemy_hold.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double fade_step = 0.05;

/// The opening with this number, counted from 1; empty if there is none.
line_ids opening_of(const std::vector<line_ids>& openings, int number) {
    // Number 1 is element 0; 0 or a number past the end gives an empty list.
    return number >= 1 && number <= std::ssize(openings) ? openings[number - 1] : line_ids{};
}

std::string replaced(std::string_view text, char mark, std::string_view name) {
    std::string result;
    for (const char letter : text) {
        if (letter == mark)
            result += name;
        else
            result += letter;
    }
    return result;
}

} // namespace

bool conversation::start(speaker who, rt::sprite_id picture) {
    // A file that cannot be read must not leave the last speaker's words in the record.
    game_.data.init_dialog();
    game_.saves.load_dialog(who);
    line_ids opening = choose_opening();
    // Leaves before anything is frozen or marked active, since only close undoes that.
    if (opening.empty()) return false;

    game_.data.common.dialog_active = true;
    hold_enemies(game_);
    who_ = who;
    // Set before open, because text_of puts this name in place of each '*'.
    scene_.speaker_name = game_.data.npc.target_name;
    scene_.speaker_shift = game_.data.npc.target_x_offset;
    scene_.speaker_picture = picture;
    scene_.box_hidden = false;
    open(std::move(opening));
    // Needs open to have run, as open_line reads the ids stored there.
    scene_.speaker.enter(open_line().target_emote);
    scene_.player.enter(open_line().player_emote);
    return true;
}

line_ids conversation::choose_opening() {
    npc_record& npc = game_.data.npc;
    statement_number_ = npc.current_statement;
    line_ids statement = opening_of(npc.statement_settings, statement_number_);
    // A statement that is still locked or does not exist falls through to chatter.
    scene_.story = statement_number_ <= npc.unlocked_statement && !statement.empty();
    if (scene_.story) return statement;

    // Chatter is heard once in order, and at random from then on.
    const int available = std::min(npc.unlocked_repeatable, static_cast<int>(npc.repeatable_settings.size()));
    if (available < 1) return {};
    // With 3 available, numbers 1, 2 and 3 are heard in turn; the counter then stands at 4 and the
    // choice is random. Should 5 become available later, 4 and 5 are again heard in order.
    const bool unheard = npc.current_repeatable >= 1 && npc.current_repeatable <= available;
    return opening_of(npc.repeatable_settings,
                      unheard ? npc.current_repeatable++ : game_.world().random().integer(1, available));
}

const dialog_line& conversation::line(int id) const {
    const npc_record& npc = game_.data.npc;
    return (scene_.story ? npc.statement_details : npc.repeatable_details)[id];
}

const dialog_line& conversation::open_line() const {
    return line(open_ids_[scene_.selected]);
}

std::string conversation::text_of(int id) const {
    return replaced(replaced(line(id).message_text, '@', game_.data.stats.player_name), '*',
                    scene_.speaker_name);
}

void conversation::open(line_ids ids) {
    open_ids_ = std::move(ids);
    const bool choice = open_ids_.size() > 1;
    // Reset before open_line is called, since an old selection could lie beyond the new ids.
    scene_.selected = 0;
    scene_.player_speaking = choice || open_line().player_speaking;
    scene_.answers.clear();
    if (choice)
        for (const int id : open_ids_) scene_.answers.push_back(text_of(id));
    // A choice shows its answers instead of a page, so the page is left empty.
    lay_out(choice ? "" : text_of(open_ids_.front()));
}

void conversation::lay_out(std::string_view text) {
    const rt::canvas& ruler = game_.world().canvas();
    scene_.page =
        dialog_page(text, [&](std::string_view row) { return ruler.text_width(row, fnt::large_1x); });
}

bool conversation::step() {
    // The clamping below ends on exactly 1 and 0, which makes this comparison reliable. A fade
    // takes about 20 steps.
    if (scene_.fade == 1) {
        scene_.speaker.move();
        scene_.player.move();
    }
    if (!ending_) {
        scene_.bubble = std::min(scene_.bubble + fade_step, 1.0);
        // Tested before fade grows, so typing starts on the step after the fade is complete.
        if (scene_.fade == 1) type();
        scene_.fade = std::min(scene_.fade + fade_step, 1.0);
    } else if (scene_.fade > 0) {
        scene_.bubble = std::max(scene_.bubble - fade_step, 0.0);
        scene_.fade = std::max(scene_.fade - fade_step, 0.0);
    } else {
        // Reached one step after the fade has come down to 0. True tells the caller that the talk
        // is over.
        close();
        return true;
    }
    return false;
}

void conversation::type() {
    scene_.page.type();
    // Called at every step, so the sound is started again only once it has run out.
    if (!scene_.page.revealed() && !game_.world().sound().is_playing(snd::ms_gui_dialogloop))
        game_.play_sound(snd::ms_gui_dialogloop);
}

void conversation::close() {
    ending_ = false;
    game_.data.common.dialog_active = false;
    // Keeps the counters that choose_opening and follow_line have moved on; until here they change
    // only in memory.
    game_.saves.save_dialog(who_);
    release_enemies(game_, frozen_enemies::stay_still);
}

void conversation::press(button which) {
    switch (which) {
    case button::a: advance(); break;
    case button::up: select(-1); break;
    case button::down: select(1); break;
    case button::start: toggle_box(); break;
    case button::select: leave(); break;
    default: break;
    }
}

// The first press completes a page that is still being typed; the next one goes on to the rest of
// the text or to the following line.
void conversation::advance() {
    if (!scene_.page.revealed()) {
        scene_.page.reveal();
        return;
    }
    game_.play_sound(snd::ms_gui_clickon);
    scene_.bubble = 0;
    if (scene_.page.remainder().empty())
        follow_line();
    else
        lay_out(scene_.page.remainder());
}

void conversation::follow_line() {
    if (open_line().next_ids.empty()) {
        // A statement counts as heard only at its last line, which is why leave refuses to break
        // off a story.
        if (scene_.story) game_.data.npc.current_statement = statement_number_ + 1;
        // advance has just set this to 0; back at 1, the bubble shrinks along with the fade
        // instead of vanishing at once.
        scene_.bubble = 1;
        end();
        return;
    }

    // After a choice these are the ids that follow the selected answer. They must be read before
    // open resets the selection.
    open(open_line().next_ids);
    if (scene_.player_speaking)
        scene_.player.feel(open_line().player_emote);
    else
        scene_.speaker.feel(open_line().target_emote);
    scene_.speaker.react_to_change();
    scene_.player.react_to_change();
}

void conversation::select(int by) {
    const int count = static_cast<int>(scene_.answers.size());
    if (count == 0) return;
    game_.play_sound(snd::ms_gui_navigate);
    // Adding count keeps the remainder from going negative: up from 0 among 3 answers gives (0 - 1
    // + 3) % 3 = 2.
    scene_.selected = (scene_.selected + by + count) % count;
    scene_.player.feel(open_line().player_emote);
    scene_.player.react_to_change();
}

void conversation::toggle_box() {
    game_.play_sound(snd::ms_gui_clickon);
    scene_.box_hidden = !scene_.box_hidden;
}

void conversation::leave() {
    if (scene_.story) return;
    game_.play_sound(snd::ms_gui_clickon);
    end();
}

} // namespace nilo
