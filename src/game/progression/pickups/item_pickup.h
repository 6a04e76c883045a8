/*
 * Ties each kind of item to a pickup kind and declares the one class behind them. The row supplies
 * only the item kind and whether it is a gift; the item, its panel and its picture are made when
 * the pickup is created. All of these count as dropped, so one left lying fades in the end.
 */
#pragma once

#include "game/presentation/bobbing.h"
#include "game/progression/item_card.h"
#include "game/progression/pickups/light_beam.h"
#include "game/progression/pickups/pickup.h"

namespace nilo {

struct item_pickup_row : pickup_row {
    // Kept apart from the step timer in slot 0 and the class's own slots 1 and 2, so that counting
    // toward the fade disturbs neither the bobbing nor the beam.
    static constexpr int despawn_timer = 3;

    // The sprite stays empty here because the picture depends on the dreamer's stats and is looked
    // up after the roll.
    constexpr item_pickup_row(std::string_view name, item_kind holds, bool is_gift = false)
        : pickup_row{pickup_kind(name), pickup_origin::dropped, {}, despawn_timer}, item(holds),
          gift(is_gift) {}

    item_kind item;
    bool gift; ///< Always of the lowest tier, and it comes to the dreamer by itself.
};

// A pickup takes its item kind from the row's second entry, so that entry and not the name decides
// what is rolled.
inline constexpr by_enum<item_kind, item_pickup_row> item_pickups{{{
    {"ao_all_bodyitem_untracked", item_kind::body},
    {"ao_all_feetitem_untracked", item_kind::feet},
    {"ao_all_headitem_untracked", item_kind::head},
    {"ao_all_neckitem_untracked", item_kind::neck},
    {"ao_phy_emptinessitem_untracked", item_kind::emptiness},
    {"ao_psy_catsitem_untracked", item_kind::cats},
    {"ao_unk_chaositem_untracked", item_kind::chaos},
    {"ao_dar_darknessitem_untracked", item_kind::darkness},
    {"ao_spa_dimensionsitem_untracked", item_kind::dimensions},
    {"ao_ear_earthitem_untracked", item_kind::earth},
    {"ao_fir_fireitem_untracked", item_kind::fire},
    {"ao_ice_iceitem_untracked", item_kind::ice},
    {"ao_lig_lightitem_untracked", item_kind::light},
    {"ao_nor_swordsitem_untracked", item_kind::swords},
    {"ao_wat_wateritem_untracked", item_kind::water},
    {"ao_air_winditem_untracked", item_kind::wind},
    {"ao_all_everythingitem_untracked", item_kind::everything},
}}};

/// A new dreamer's first sword.
inline constexpr item_pickup_row tutorial_sword{"ao_nor_swordsitem_tutorial", item_kind::swords, true};

/// A freshly rolled item, floating under a beam of its tier's colour until it is taken into the vault.
class item_pickup final : public ao_pickup_parent {
public:
    explicit item_pickup(const item_pickup_row& row)
        : ao_pickup_parent(row), kind_(row.item), gift_(row.gift) {}

    /// Sent like this, it grows no beam.
    void start_homing() override;

private:
    enum slot { bob_timer = 1, beam_timer = 2 };

    void on_create() override;
    void on_timer(int fired) override;
    void on_draw(rt::canvas& target) override;
    bool can_take_effect() const override;
    void take_effect(pc_all_nilo& player) override;
    void draw_card(rt::canvas& target) const override;
    // Reached from a touch, from start_homing and from leaving the room, so it is the one place
    // that has to end the bobbing.
    void take_off() override;
    void step_card(const pc_all_nilo& player) override;
    void step_fade() override;

    void roll();
    void announce_concept(pc_all_nilo& player) const;

    item_kind kind_;
    bool gift_;
    item_record item_;
    item_card panel_;
    bobbing bob_;
    light_beam beam_;
};

} // namespace nilo
