/*
 * Declares the star pickup and two rows of constants that set one up: a star placed in the map,
 * which names a record book, and a star dropped in play, which names none but has a wait timer.
 * The class adds the reward and its card to the motion of `thrown_pickup`.
 */
#pragma once

#include "game/progression/pickups/thrown_pickup.h"
#include "ids/art_pickups.h"

namespace nilo {

inline constexpr pickup_row placed_star{.kind = pickup_kind("ao_all_star_exploration_spawner"),
                                        .origin = pickup_origin::placed,
                                        .sprite = spr::ao_all_star,
                                        .book = &common_record::map_pickups};
inline constexpr pickup_row thrown_star{.kind = pickup_kind("ao_all_star_combat_untracked"),
                                        .origin = pickup_origin::dropped,
                                        .sprite = spr::ao_all_star,
                                        .wait_timer = 2};

/// The dreams' currency, and a little mana besides.
class star_pickup final : public thrown_pickup {
public:
    explicit star_pickup(const pickup_row& row);

private:
    void on_create() override;
    void on_draw(rt::canvas& target) override;
    void take_effect(pc_all_nilo& player) override;
    void draw_card(rt::canvas& target) const override;

    double stars() const;
    double mana() const;
    void chime() const;

    // Both texts are filled in `on_create` and then reused by `draw_card` in every frame that
    // shows the card.
    std::string stars_text_;
    std::string mana_text_;
};

} // namespace nilo
