#pragma once

#include "game/game.h"

namespace nilo {

class play_input;
class prompt_glyph;

/// All that a page may reach.
class menu_context {
public:
    /// `prompt_clock` is the running animation counter of the key glyphs.
    menu_context(nilo::game& running, play_input& input, const double& prompt_clock)
        : game_(running), input_(input), prompt_clock_(prompt_clock) {}

    nilo::game& game() const { return game_; }
    records& data() const { return game_.data; }
    save_files& saves() const { return game_.saves; }
    /// Has the item card's switch, the key wait and the repeat of left and right.
    play_input& input() const { return input_; }

    void play(rt::sound_id sound) const { game_.play_sound(sound); }

    double prompt_clock() const { return prompt_clock_; }
    /// What presses an action under the control method in use.
    prompt_glyph glyph(action which) const;

private:
    nilo::game& game_;
    play_input& input_;
    const double& prompt_clock_;
};

} // namespace nilo
