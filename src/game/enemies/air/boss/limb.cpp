/*
 * Keeps a limb beside the head by adding up the shifts of its moves, mirrored for the right side,
 * and paces its removal.
 */
#include "game/enemies/air/boss/limb.h"

#include "runtime/numbers.h"

namespace nilo::air {

rt::vec2 limb::place(const boss_head& head) const {
    return rt::vec2{rt::round(head.x), rt::round(head.y)} + offset_;
}

int limb::own_view_of(int attack) const {
    if (side_ == left_side) return attack;
    if (attack == left_slam) return right_slam;
    return attack == right_slam ? left_slam : attack;
}

// Shifts add up and nothing resets them, so a table must undo what it does: a shoulder's slam
// rises 24 steps of 12 and falls 12 steps of 24, both 288.
void limb::make(const limb_moves& moves, int attack, int step) {
    moves.play(attack, step, [&](const limb_shift& move) {
        const double across = move.mirrored ? mirror().x : 1;
        offset_ += {across * move.shift.x, move.shift.y};
        turn_ += across * move.turn;
    });
}

// Rearms 65 times before it destroys the owner, 65 * 9 = 585 frames after the first firing.
void limb_ending::tick(rt::instance& owner) {
    constexpr int ticks = 65;
    constexpr int tick_frames = 9;
    if (death_delay_++ < ticks)
        owner.timers.arm(enemy::removal_timer, tick_frames);
    else
        owner.destroy();
}

} // namespace nilo::air
