#pragma once

#include "game/actor.h"

namespace nilo {

/// A pole whose flag shows the lives that are left. Rooms are numbered along a dream's path, so a flag is up
/// when its room's number has been reached.
class flagpole : public actor {
public:
    rt::room_id flag_checkpoint; ///< The room that it stands for.
    double flag_xscale = 0;      ///< 0 is lowered and 1 raised.

protected:
    void raise_if_reached();

    void on_create() override;
    void on_placed(const rt::properties& given) override;
    void on_draw(rt::canvas& target) override;
};

/// Records where a defeat restarts once the dreamer is past it, and receives the dreamer then.
class ao_all_checkpoint final : public flagpole {
public:
    static constexpr rt::kind class_kind{"ao_all_checkpoint"};
    static constexpr int usual_depth = 1400;

private:
    enum timer { raising };

    void on_create() override;
    void on_step() override;
    void on_timer(int slot) override;

    void receive_player() const;
    int facing() const { return scale.x == 1 ? 1 : -1; }
};

/// Only shows a checkpoint, in the margin of a neighbouring room.
class ao_all_dummypoint final : public flagpole {
public:
    static constexpr rt::kind class_kind{"ao_all_dummypoint"};

private:
    void on_placed(const rt::properties& given) override;
    void on_room_start() override { raise_if_reached(); }
};

} // namespace nilo
