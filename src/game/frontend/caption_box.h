#pragma once

#include "game/frontend/legend.h"

namespace rt {
class canvas;
}

namespace nilo {

struct common_record;

/// Shows one caption at a time; the old one fades out before the new one fades in.
class caption_box {
public:
    void show(const caption& words);
    void step();
    /// Into the window, over the place of the title's view.
    void draw(rt::canvas& target, const common_record& common, double alpha) const;

private:
    caption scene_text_;  ///< Wanted.
    caption scene_drawn_; ///< On screen.
    bool scene_change_ = true;
    double scene_alpha_ = 0;
};

} // namespace nilo
