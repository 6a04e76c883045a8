#pragma once

#include "runtime/numbers.h"
#include "support/sandbox.h"

namespace rt::testing {

/// Flies about the room, runs a timer, and collides with all its fellows.
class midge final : public instance {
public:
    static constexpr rt::kind class_kind{"midge"};

private:
    void on_create() override {
        sprite = square;
        scale = {0.5, 0.5};
        velocity_ = polar(3, world().random().real(0, 360));
        timers.arm(0, world().random().integer(1, 60));
        collide_with<midge>([this](midge& other) { tint = other.tint; });
    }
    void on_timer(int slot) override {
        tint = hsv(x, 255, 255);
        timers.arm(slot, 60);
    }
    void on_step() override {
        move_to(position() + velocity_);
        if (x < 0 || x > world().room().width()) velocity_.x = -velocity_.x;
        if (y < 0 || y > world().room().height()) velocity_.y = -velocity_.y;
    }

    vec2 velocity_;
};

/// Fills a full-sized room with midges, all in view, and runs until every buffer has found its size.
inline void release_swarm(sandbox& box, int midges) {
    box.enter(hall);
    const rect room = box.world.room().bounds();
    box.world.camera().size = {room.width(), room.height()};
    random_source& random = box.world.random();
    for (; midges > 0; --midges)
        box.world.create<midge>({random.real(0, room.width()), random.real(0, room.height())},
                                random.integer(0, 9));
    box.run(300);
}

} // namespace rt::testing
