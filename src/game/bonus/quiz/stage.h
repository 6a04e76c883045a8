#pragma once

#include "game/actor.h"
#include "game/bonus/quiz/quiz_rules.h"

namespace rt {
class registry;
}

namespace nilo {

/// One of the two lamps over the stage that show how the answers went. Only the host changes them.
class score_light final : public actor {
public:
    static constexpr rt::kind class_kind{"score_light"};
    static constexpr rt::kind left_kind{"ao_qvt_score_left", &class_kind};
    static constexpr rt::kind right_kind{"ao_qvt_score_right", &class_kind};

    explicit score_light(const rt::kind& own_kind) : actor(own_kind) {}

    score_frame shown() const { return static_cast<score_frame>(static_cast<int>(image_index)); }
    void show(score_frame frame) { image_index = static_cast<int>(frame); }

private:
    void on_create() override;
};

/// The audience and the score lights.
void register_quiz_stage(rt::registry& kinds);

} // namespace nilo
