#pragma once

#include "game/actor.h"
#include "game/placing/neighbours.h"
#include "runtime/files/ids.h"

namespace nilo {

/// One cell of a temporary wall. It is solid from the frame after its creation until it has faded away.
class ao_all_blockade : public actor {
public:
    static constexpr rt::kind class_kind{"ao_all_blockade", &actor::class_kind};
    // These differ only in their looks.
    static constexpr rt::kind left_kind{"ao_all_blockade_left", &class_kind};
    static constexpr rt::kind right_kind{"ao_all_blockade_right", &class_kind};
    static constexpr rt::kind up_kind{"ao_all_blockade_up", &class_kind};
    static constexpr rt::kind down_kind{"ao_all_blockade_down", &class_kind};

    static constexpr int usual_depth = 1500;

    struct row;
    explicit ao_all_blockade(const row& look);

    /// Frees the cell 35 frames from now. One that is already opening is left alone, and gives false.
    bool open();

private:
    enum timer { opening, closing };

    void on_create() override;
    void on_timer(int slot) override;
    void on_draw(rt::canvas& target) override;

    void fade();
    rt::vec2 cell() const;

    const row& look_;
    std::uint8_t data_old_ = 0; ///< What the cell held before.
};

/// A wall that bars the way on in a dream until the upgrade that lies in it is granted.
struct blockade_line {
    rt::room_id room;
    const rt::kind* kind;
    rt::vec2 from;
    rt::vec2 step; ///< `eastward` or `southward`.
    int count;
};

/// Lays `count` blockades cell by cell from the corner `from`; `step` is `eastward` or `southward`.
void lay_blockades(rt::world& world, const rt::kind& kind, rt::vec2 from, rt::vec2 step, int count);
/// Opens every blockade of the room. False if none was still shut.
bool open_blockades(const rt::world& world);
/// Opens the column of blockades whose left edge is at `x`.
void open_blockades_at(const rt::world& world, double x);

void register_blockades(rt::registry& kinds);

} // namespace nilo
