#include "playtest/moves.h"

namespace playtest {
namespace {

// No jump starts in frame 0: the button has to come up after the move before.
constexpr auto moves = std::to_array<move>({
    // Running, and steering a fall or a launch.
    {.least_frames = 24},
    {.jump_at = 1},
    {.least_frames = 8},
    {.steer_until = 12},
    {.steer_until = 28},
    {.steer_until = 44},
    {.steer_until = 60},
    {.least_frames = 30, .steer_from = 24},
    // Shorter and steeper jumps.
    {.steer_until = 44, .jump_at = 1},
    {.steer_until = 28, .jump_at = 1},
    {.steer_until = 14, .jump_at = 1},
    {.steer_from = 20, .jump_at = 1},
    {.steer_from = 20, .steer_until = 42, .jump_at = 1},
    {.jump_at = 1, .jump_until = 12},
    {.dash_at = 1, .jump_at = 7},
    // With the second jump.
    {.jump_at = 1, .air_jump_at = 34},
    {.steer_until = 60, .jump_at = 1, .air_jump_at = 34},
    {.steer_until = 32, .jump_at = 1, .air_jump_at = 34},
    {.steer_from = 44, .steer_until = 72, .jump_at = 1, .air_jump_at = 34},
    {.jump_at = 1, .air_jump_at = 60},
    {.air_jump_at = 42},
    {.steer_from = 44, .steer_until = 72, .air_jump_at = 42},
    // On the spot: waiting, jumping, and dropping through a ledge.
    {.least_frames = 40, .steer_until = 0},
    {.steer_until = 0, .jump_at = 1},
    {.steer_until = 0, .jump_at = 1, .air_jump_at = 34},
    {.steer_until = 0, .air_jump_at = 42},
    {.steer_until = 0, .jump_at = 1, .jump_until = 8, .crouches = true},
});

} // namespace

held_buttons move::buttons_at(int frame, int side) const {
    using enum nilo::button;
    const bool first_jump = frame >= jump_at && frame < jump_until && frame < air_jump_at - 1;
    held_buttons held{};
    held[side > 0 ? right : left] = frame >= steer_from && frame < steer_until;
    held[a] = first_jump || frame >= air_jump_at;
    held[b] = frame == dash_at;
    held[down] = crouches && frame < jump_until;
    return held;
}

std::span<const move> repertoire() {
    return moves;
}

} // namespace playtest
