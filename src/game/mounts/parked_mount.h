#pragma once

#include "game/npcs/ao_interaction_parent.h"

namespace nilo {

struct steed_row;
class pc_all_nilo;

/// A steed that stands where it was won or left, until the dreamer holds up beside it and rides it.
/// The first one parked remembers its spot in the "Mount_" keys, so that it stands there again when he comes
/// back; any other is gone with its room.
class parked_mount final : public ao_interaction_parent {
public:
    static constexpr rt::kind class_kind{"pc_all_dummy", &ao_interaction_parent::class_kind};
    static constexpr int parked_depth = 300;

    explicit parked_mount(const steed_row& row);

    const steed_row& steed() const { return row_; }
    int facing = 1;

private:
    void on_create() override;
    void on_action() override;
    void on_draw(rt::canvas& target) override;

    void record_spot() const;
    /// The one whose width decides whether the neighbour shares its spot.
    rt::sprite_id picture() const;
    double width() const;

    const steed_row& row_;
};

/// The spot that a parked steed has recorded. The second room is its neighbour that shows the same spot in
/// its margin, if any.
struct parked_spot {
    int steed = 0;
    rt::room_id room;
    rt::vec2 position;
    int facing = 1;
    std::optional<rt::room_id> second_room;
    rt::vec2 second_position;
};

std::optional<parked_spot> recorded_spot(const spawn_map& keys);
void record_spot(spawn_map& keys, const parked_spot& spot);
void forget_spot(spawn_map& keys);

/// Parks the steed of `row` as a prize beside the dreamer, where it would stand had he ridden it there.
parked_mount& park_beside(const pc_all_nilo& dreamer, const steed_row& row);

/// As a room starts: brings back the steed that was parked in it, or in the neighbour that shares its spot.
void restore_parked_mount(rt::world& world);

} // namespace nilo
