#pragma once

#include "game/enemies/air/boss/anatomy.h"
#include "game/enemies/boss/boss_part.h"
#include "game/enemies/boss/cue_timeline.h"

namespace nilo::air {

inline constexpr int left_side = -1;
inline constexpr int right_side = 1;

/// One of the two names of a class that the boss has a left and a right one of.
struct sided_kind {
    rt::kind kind;
    int side;
};
using kind_pair = std::array<sided_kind, 2>;

/// The left name, then the right.
constexpr kind_pair both_sides(std::string_view left, std::string_view right, const rt::kind& family) {
    return {{{{left, &family}, left_side}, {{right, &family}, right_side}}};
}

/// How a limb moves in each step of a stretch of an attack.
struct limb_shift {
    rt::vec2 shift;
    double turn = 0;
    bool mirrored = true;
};
/// Moves are written for the left limb. The right one mirrors them, and takes `left_slam` to mean its own
/// slam.
using limb_move = timed_cue<limb_shift>;
using limb_moves = cue_timeline<limb_shift>;

/// Where a part of the air boss is: at a place beside the head, from which its moves take it and to which
/// they bring it back.
class limb {
public:
    /// `rest` is the right limb's offset from the head. The moves must be constants.
    limb(int side, rt::vec2 rest, limb_moves moves)
        : side_(side), offset_{side * rest.x, rest.y}, moves_(moves) {}

    int side() const { return side_; }
    /// For a picture that is drawn for the left side.
    rt::vec2 mirror() const { return {-1.0 * side_, 1}; }
    /// Degrees that it has turned from its rest.
    double turn() const { return turn_; }
    rt::vec2 place(const boss_head& head) const;

    /// Makes the moves that are due, and calls `on_step(attack, step)` after each step. The attack is named
    /// as the moves name it.
    template <class Handler>
    void follow(const boss_head& head, Handler on_step) {
        steps_.catch_up(head, [&](int step) {
            const int attack = own_view_of(head.boss_attack);
            make(moves_, attack, step);
            on_step(attack, step);
        });
    }
    void follow(const boss_head& head) {
        follow(head, [](int /*attack*/, int /*step*/) {});
    }
    /// Makes one step of further moves.
    void make(const limb_moves& moves, int attack, int step);

private:
    int own_view_of(int attack) const;

    int side_;
    rt::vec2 offset_;
    double turn_ = 0;
    limb_moves moves_;
    step_reader steps_;
};

/// The end of a limb, which sinks with the fallen head and goes just before it does.
class limb_ending {
public:
    bool begun() const { return death_delay_ > 0; }
    /// For each firing of the owner's removal timer.
    void tick(rt::instance& owner);

private:
    int death_delay_ = 0;
};

} // namespace nilo::air
