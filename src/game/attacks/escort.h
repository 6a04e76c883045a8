#pragma once

#include "game/attacks/attack.h"

namespace nilo {

class pc_all_nilo;

/// An attack that goes wherever the dreamer goes.
class escort : public attack {
protected:
    using attack::attack;

    /// Runs in every end-step, and once more when the room ends, as a gate has moved the dreamer by then.
    virtual void keep_up(pc_all_nilo& player) = 0;
    /// True during that extra pass.
    bool leaving_room() const { return leaving_room_; }

    /// Turns the picture and `move_dir` the way the dreamer faces.
    void face_like(const pc_all_nilo& player);

    enum class hand { left, right };
    /// Goes to `reach` (given facing right) from a shoulder, behind or before the body as that arm is.
    void hold_in(const pc_all_nilo& player, hand which, rt::vec2 reach);
    /// The depth just behind the dreamer, or just in front.
    static int depth_beside_player(bool behind);

private:
    void on_end_step() final;
    void on_room_end() final;

    bool leaving_room_ = false;
};

} // namespace nilo
