#pragma once

#include "runtime/geometry.h"

#include <string>
#include <string_view>

namespace nilo {

/// The face and the motion of one side of a conversation.
class portrait {
public:
    /// The value is the direction in which the portrait backs away from the other.
    enum class side { left = -1, right = 1 };

    explicit portrait(side where) : away_(static_cast<int>(where)) {}

    /// Returns to its place and reacts to the conversation's first emotion.
    void enter(std::string_view emotion);
    /// Stops where it is and takes on an emotion, to which it has yet to react.
    void feel(std::string_view emotion);
    /// Reacts if the emotion is not the one that it reacted to last.
    void react_to_change();
    /// One frame of hopping and sliding.
    void move();

    /// The emotion's picture. An unknown word leaves it as it was.
    int frame() const { return frame_; }
    /// From its resting place.
    rt::vec2 offset() const { return offset_; }

private:
    void react();

    int away_;
    std::string current_emotion_;
    std::string last_emotion_;
    int frame_ = 0;
    double jump_ = 0;
    double run_ = 0;
    rt::vec2 offset_;
};

} // namespace nilo
