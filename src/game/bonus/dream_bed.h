#pragma once

#include "game/bodies/tile_probes.h"
#include "game/npcs/ao_interaction_parent.h"

#include <array>
#include <cstdint>

namespace nilo {

/// The bed into a dream within a dream. Each dream places one at each of its three spots, and only the spot
/// drawn for the run keeps its bed. Holding up at it takes the dreamer into the run's bonus round; when he
/// comes back it is unmade and can't be slept in again this run, and after a won round his prize waits
/// beside him.
class ao_all_dwadgate final : public ao_interaction_parent {
public:
    static constexpr rt::kind class_kind{"ao_all_dwadgate", &ao_interaction_parent::class_kind};

    int spawnpoint = 0; ///< Which of the dream's spots this is, 0 to 2.

    ao_all_dwadgate() : ao_interaction_parent(class_kind) {}

private:
    enum slot { location_check = 0 };

    void on_create() override;
    void on_placed(const rt::properties& given) override;
    void on_timer(int slot) override;
    void on_action() override;

    /// The three cells under its feet, left to right.
    std::array<rt::vec2, 3> floor_cells() const;
    void lay_floor();
    /// Gives the room back the cells it had before the bed came: emptied where the bed stood over open space,
    /// and still ground where it stood on the room's own floor.
    void clear_floor() const;
    void give_prize() const;

    std::array<std::uint8_t, 3> under_{};
};

// Its floor is three cells; each end ramps down to open ground beyond it, or meets a floor flat.
platform_tile_kind left_end_of_bed(platform_tile_kind beyond);
platform_tile_kind right_end_of_bed(platform_tile_kind beyond);

} // namespace nilo
