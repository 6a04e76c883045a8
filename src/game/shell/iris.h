#pragma once

#include "runtime/geometry.h"

namespace rt {
class canvas;
}

namespace nilo {

/// The circle that closes on the player, rests on black and opens again.
class iris {
public:
    /// What one step of a transition came to.
    enum class progress {
        moving,
        black,    ///< The moment to change the scene. The opening follows.
        wide_open ///< Wide enough to give the player control; it opens on from here.
    };

    /// Fully open, and ready to close.
    void open_at_once();
    void open_from_black();
    /// Turns an opening into a closing from the present radius.
    void reverse() { speed_ = -speed; }

    progress step();
    /// The rest of the opening, after a transition or under a conversation.
    void open_on();

    bool opening() const { return speed_ > 0; }
    bool fully_open() const { return shutter_ >= open_shutter; }
    bool wide_open() const { return opening() && shutter_ >= playable_shutter; }
    /// Of the "Saving" notice.
    double notice_alpha() const { return notice_alpha_; }

    /// Blacks out all but the disc. A gloomy disc darkens toward its rim.
    void draw(rt::canvas& target, rt::vec2 centre, bool gloomy) const;

private:
    static constexpr int speed = 8;
    static constexpr int open_shutter = 640;
    static constexpr int playable_shutter = 320;

    void widen();

    int speed_ = speed; ///< Negative while closing and at rest; on black it counts up to time the hold.
    int shutter_ = 0;   ///< Half the radius.
    double notice_alpha_ = 1;
};

} // namespace nilo
