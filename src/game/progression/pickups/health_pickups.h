/*
 * Describes five health pickups as constant rows and serves them all with one class, whose
 * behaviour turns on the number of heals. A pickup of one heal is done at once; one of several
 * stays alive after collection to give the rest on a timer. The parent keeps a reference to the
 * row, so a row has to outlive its pickups.
 */
#pragma once

#include "game/progression/pickups/pickup.h"
#include "game/progression/pickups/refill.h"
#include "ids/art_pickups.h"

namespace nilo {

struct health_row : pickup_row {
    int heals; ///< Of a tenth of the dreamer's health each.
};

inline constexpr int major_heals = 5;

inline constexpr health_row placed_minor_health{
    {pickup_kind("ao_all_minorawareness_spawner"), pickup_origin::placed, spr::ao_all_minorawareness}, 1};
// The 1 inside the inner braces is the slot for the fade; the 1 after them is the heal count.
inline constexpr health_row dropped_minor_health{
    {pickup_kind("ao_all_minorawareness_untracked"), pickup_origin::dropped, spr::ao_all_minorawareness, 1},
    1};
inline constexpr health_row placed_major_health{
    {pickup_kind("ao_all_majorawareness_spawner"), pickup_origin::placed, spr::ao_all_majorawareness},
    major_heals};
inline constexpr health_row dropped_major_health{
    {pickup_kind("ao_all_majorawareness_untracked"), pickup_origin::dropped, spr::ao_all_majorawareness, 2},
    major_heals};
/// Stands in for an upgrade that the dreamer already owns.
inline constexpr health_row tracked_major_health{
    {pickup_kind("ao_all_majorawareness_tracked"), pickup_origin::tracked, spr::ao_all_majorawareness},
    major_heals};

/// Heals a dreamer who is hurt, and lies where it is otherwise.
class health_pickup final : public ao_pickup_parent {
public:
    explicit health_pickup(const health_row& row) : ao_pickup_parent(row), heals_(row.heals) {}

private:
    // Slot 0 is the parent's step timer. The dropped major row fades in slot 2, so its wait never
    // mixes with these repeats.
    static constexpr int repeat_timer = 1;

    void on_create() override;
    void on_timer(int fired) override;
    bool can_take_effect() const override;
    void take_effect(pc_all_nilo& player) override;
    void draw_card(rt::canvas& target) const override;
    bool lingers() const override { return heals_ > 1; }
    void after_card() override;

    int heals_;
    refill healing_;
};

} // namespace nilo
