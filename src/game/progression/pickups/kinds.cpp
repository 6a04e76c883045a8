/*
 * Enters the progression pickups into the registry, pairing a class with its constant rows where
 * several kinds share it.
 */
#include "game/kinds.h"

#include "game/progression/pickups/bar_upgrades.h"
#include "game/progression/pickups/health_pickups.h"
#include "game/progression/pickups/item_pickup.h"
#include "game/progression/pickups/life_pickup.h"
#include "game/progression/pickups/rainbow_orb.h"
#include "game/progression/pickups/star_fountain.h"
#include "game/progression/pickups/star_pickup.h"

namespace nilo {
namespace {

// Adds one factory per row. Each factory keeps a reference to its row, not a copy, so a row must
// be a constant that lasts as long as the registry; a local one would dangle after the call.
template <class Pickup, class... Row>
void add_each(rt::registry& kinds, const Row&... rows) {
    (kinds.add(rows.kind, [&row = rows] { return std::make_unique<Pickup>(row); }), ...);
}

} // namespace

void register_progression_kinds(rt::registry& kinds) {
    add_each<health_pickup>(kinds, placed_minor_health, dropped_minor_health, placed_major_health,
                            dropped_major_health, tracked_major_health);
    add_each<star_pickup>(kinds, placed_star, thrown_star);
    kinds.add<ui_gui_starfountain>();
    add_each<life_pickup>(kinds, placed_life, thrown_life);
    add_each<rainbow_orb>(kinds, placed_orb, dropped_orb);
    // The tutorial sword is not in the item_pickups table, so it is added by itself.
    add_each<item_pickup>(kinds, tutorial_sword);
    kinds.add_rows<item_pickup>(item_pickups);
    register_bar_upgrades(kinds);
}

} // namespace nilo
