#pragma once

#include "game/core/buttons.h"
#include "game/core/npc_record.h"
#include "game/core/speakers.h"
#include "game/shell/dialog/dialog_page.h"
#include "game/shell/dialog/portrait.h"
#include "runtime/files/ids.h"

namespace nilo {

class game;

/// A talk with one speaker, from its dialog file. The file is written back when the talk has faded out.
class conversation {
public:
    /// All that the dialog box shows.
    struct scene {
        double fade = 0;   ///< Of the portraits.
        double bubble = 0; ///< Of the box, which fades in anew for every page.
        bool box_hidden = false;
        bool story = false; ///< A story statement, which cannot be left, and not chatter.

        std::string speaker_name;
        rt::sprite_id speaker_picture;
        double speaker_shift = 0;
        portrait speaker{portrait::side::left};
        portrait player{portrait::side::right};

        bool player_speaking = false;
        dialog_page page;                 ///< Empty while answers are offered.
        std::vector<std::string> answers; ///< Empty for a spoken line.
        int selected = 0;
    };

    explicit conversation(game& running) : game_(running) {}

    /// False, with nothing started or written, if the speaker has nothing to say.
    bool start(speaker who, rt::sprite_id picture);
    /// One frame of an open conversation. True in the frame in which it closes.
    bool step();

    /// Up, down, a, start or select.
    void press(button which);
    /// Starts the fade-out.
    void end() { ending_ = true; }

    /// True throughout the fade-out.
    bool ending() const { return ending_; }
    /// True between the fades.
    bool takes_input() const { return !ending_ && scene_.fade == 1; }
    /// It stays as it is after the end, for those who act on what was said.
    const scene& shown() const { return scene_; }

private:
    /// Completes the typing, or turns the page, or goes on to what follows the line or the selected answer.
    void advance();
    /// Moves the selection through the answers, round the ends.
    void select(int by);
    void toggle_box();
    /// Leaves chatter. A story statement has to be heard out.
    void leave();

    line_ids choose_opening();
    const dialog_line& line(int id) const;
    const dialog_line& open_line() const;
    std::string text_of(int id) const;
    void open(line_ids ids);
    void lay_out(std::string_view text);
    void follow_line();
    void type();
    void close();

    game& game_;
    scene scene_;
    speaker who_{};
    line_ids open_ids_;
    int statement_number_ = 0; ///< Of the story statement that is being told.
    bool ending_ = false;
};

} // namespace nilo
