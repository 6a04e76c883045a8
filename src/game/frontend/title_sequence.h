#pragma once

#include "game/frontend/caption_box.h"
#include "game/frontend/credits_roll.h"
#include "game/frontend/intro_scene.h"
#include "game/frontend/logo_reveal.h"
#include "game/frontend/title_card.h"
#include "runtime/drawing/shaders.h"

namespace nilo {

class game;

/// The title screen's timeline: the logo once, then the legend and the title in turn, for ever.
/// It stands still under the credits.
class title_sequence {
public:
    title_sequence(game& played, rt::particle_system& particles);

    /// No input is taken before.
    bool faded_in() const { return frame_alpha_ == 1; }
    bool links_shown() const;

    /// True if the player has left for the file select.
    [[nodiscard]] bool confirm();
    void back();
    void start_credits();
    void scroll_credits(double pixels);
    /// Goes to the frame before the title fades in.
    void skip_to_title();

    void step();
    void draw(rt::canvas& target, const hint_context& hints, pointer_zone under_pointer) const;
    /// Whatever of the scene lies over the particles.
    void draw_foreground(rt::canvas& target) const;
    /// Into the window.
    void draw_caption(rt::canvas& target) const;

private:
    /// Ends the credits or skips the intro; false if neither is running.
    bool interrupt();
    void advance();
    void play_frame();
    void reset_scene();
    /// True while the picture lies over the particles.
    bool in_foreground(int until_frame) const;
    rt::shader ripple() const;

    game& played_;
    rt::particle_system& particles_;
    int anim_frame_ = -1;
    double frame_alpha_ = -0.9; ///< The screen is black until it passes 0.
    logo_reveal logo_;
    intro_scene scene_;
    caption_box captions_;
    title_card card_;
    credits_roll credits_;
};

} // namespace nilo
