#pragma once

#include "game/bodies/tile_body.h"
#include "game/progression/pickups/pickup.h"

namespace nilo {

struct throw_style {
    tile_box box;
    rt::colour long_trail;
    rt::colour short_trail;
};

/// A pickup that is tossed up when it is dropped: it falls with a trail of fire, bounces once and rests.
class thrown_pickup : public ao_pickup_parent {
protected:
    /// Both must be constants.
    thrown_pickup(const pickup_row& row, const throw_style& style) : ao_pickup_parent(row), style_(style) {}

    void on_create() override;
    void step_waiting() override;
    void take_off() override;
    void step_fade() override;

    void draw_trail(rt::canvas& target) const;

private:
    void fall(double pixels);
    void grow_trail();

    const throw_style& style_;
    tile_body body_{*this, style_.box};
    int move_dir_ = 1;
    double jump_speed_ = 0;
    bool bounced_ = false;
    double fire_trail_ = 0; ///< Its length, from 0 to 1.
};

} // namespace nilo
