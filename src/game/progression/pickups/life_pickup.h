/*
 * Declares the extra life in two forms: one placed in a room until it is taken, the other thrown
 * in play and fading if nobody takes it.
 */
#pragma once

#include "game/progression/pickups/thrown_pickup.h"
#include "ids/art_pickups.h"

namespace nilo {

// Its collection is recorded in map_pickups instead of the row's default, map_enemies.
inline constexpr pickup_row placed_life{.kind = pickup_kind("ao_all_life_exploration_spawner"),
                                        .origin = pickup_origin::placed,
                                        .sprite = spr::ao_all_life,
                                        .book = &common_record::map_pickups};
// Slot 2 holds the wait before the fade; slot 0 is the parent's step timer.
inline constexpr pickup_row thrown_life{.kind = pickup_kind("ao_all_life_combat_untracked"),
                                        .origin = pickup_origin::dropped,
                                        .sprite = spr::ao_all_life,
                                        .wait_timer = 2};

/// One more life, up to nine.
class life_pickup final : public thrown_pickup {
public:
    explicit life_pickup(const pickup_row& row);

private:
    void on_create() override;
    void on_draw(rt::canvas& target) override;
    void take_effect(pc_all_nilo& player) override;
    void draw_card(rt::canvas& target) const override;
};

} // namespace nilo
