#pragma once

#include "runtime/numbers.h"
#include "support/sandbox.h"

#include <cmath>
#include <optional>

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
        const rect& area = stays_in ? *stays_in : world().room().bounds();
        if (x < area.left || x > area.right) velocity_.x = -velocity_.x;
        if (y < area.top || y > area.bottom) velocity_.y = -velocity_.y;
    }

    vec2 velocity_;

public:
    /// Where it turns back; the whole room unless set.
    std::optional<rect> stays_in;
};

/// Fills a full-sized room with midges, all in view, and runs until every buffer has found its size. Given a
/// share of the room, they fly in that much of it, from its top left corner, the same shape as the room.
inline void release_swarm(sandbox& box, int midges, double share_of_room = 1) {
    box.enter(hall);
    const rect room = box.world.room().bounds();
    box.world.camera().size = {room.width(), room.height()};
    const double side = std::sqrt(share_of_room);
    const rect area{0, 0, room.width() * side, room.height() * side};
    random_source& random = box.world.random();
    for (; midges > 0; --midges) {
        midge& each = box.world.create<midge>({random.real(0, area.right), random.real(0, area.bottom)},
                                              random.integer(0, 9));
        if (share_of_room < 1) each.stays_in = area;
    }
    box.run(300);
}

} // namespace rt::testing
