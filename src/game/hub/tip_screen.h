#pragma once

#include "game/actor.h"

#include <span>

namespace nilo {

/// A move to try, and the buttons that make it.
struct tip {
    std::string_view title;
    std::array<std::optional<action>, 2> keys{};
    double title_shift = 0;
    bool held_nearby = false; ///< Says that the key is to be held while near something.
};

/// A screen that shows one tip of a course at a time, and praise when they are all done.
class tip_screen : public actor {
public:
    std::size_t tv_tip = 0;

    void finish() { tv_tip = course_.size(); }

protected:
    /// The course must be a constant. `drop` is how far below the usual place the tips stand.
    tip_screen(rt::sprite_id picture, std::span<const tip> course, double drop)
        : course_(course), drop_(drop) {
        sprite = picture;
    }

private:
    void on_draw(rt::canvas& target) override;
    void draw_keys(rt::canvas& target, const tip& shown, rt::vec2 centre) const;

    std::span<const tip> course_;
    double drop_;
};

} // namespace nilo
