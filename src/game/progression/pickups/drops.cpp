/*
 * Creates pickups in the world, either left where they appear or sent homing. Two helpers build
 * the supply or random item and return it, so the public functions built on them differ only in
 * whether they call start_homing. Random items take their kind from roll_drop_kind, while
 * send_item and the tutorial sword use a known row.
 */
#include "game/progression/pickups/drops.h"

#include "game/progression/item_roll.h"
#include "game/progression/pickups/health_pickups.h"
#include "game/progression/pickups/item_pickup.h"
#include "game/progression/pickups/life_pickup.h"
#include "game/progression/pickups/rainbow_orb.h"
#include "game/progression/pickups/star_pickup.h"

namespace nilo {
namespace {

constexpr double pit_margin = 50;

// Returning the shared base type lets a caller start the homing without knowing which supply it
// got.
ao_pickup_parent& create_supply(rt::world& world, supply what, rt::vec2 at) {
    switch (what) {
    case supply::minor_health: return world.create<health_pickup>(at, drop_depth, dropped_minor_health);
    case supply::major_health: return world.create<health_pickup>(at, drop_depth, dropped_major_health);
    case supply::life: return world.create<life_pickup>(at, drop_depth, thrown_life);
    // The orb is made after the switch, so each path returns a pickup, even for a value outside
    // the enum.
    case supply::rainbow_orb: break;
    }
    return world.create<rainbow_orb>(at, drop_depth, dropped_orb);
}

item_pickup& create_random_item(game& played, rt::vec2 at, std::string_view zone_code) {
    const item_kind kind = roll_drop_kind(played.data, zone_code, played.world().random());
    return played.world().create<item_pickup>(at, drop_depth, item_pickups[kind]);
}

} // namespace

// Height grows downwards: in a room 1000 high, a y of 951 is out of reach and 950 is not, unless
// it is solid.
bool is_out_of_reach(const rt::world& world, rt::vec2 at) {
    return check_solid(world.room().tiles, at) || at.y > world.room().height() - pit_margin;
}

void drop_pickup(rt::world& world, supply what, rt::vec2 at) {
    create_supply(world, what, at);
}

void send_pickup(rt::world& world, supply what, rt::vec2 at) {
    create_supply(world, what, at).start_homing();
}

void throw_star(rt::world& world, rt::vec2 at, bool homing) {
    // A homing star keeps the speed of its throw, so that a fountain's stars do not arrive in step.
    world.create<star_pickup>(at, drop_depth, thrown_star).homing = homing;
}

void item_drop(game& played, rt::vec2 at, std::string_view zone_code) {
    create_random_item(played, at, zone_code);
}

void item_homing(game& played, rt::vec2 at, std::string_view zone_code) {
    create_random_item(played, at, zone_code).start_homing();
}

void send_item(rt::world& world, item_kind kind, rt::vec2 at) {
    world.create<item_pickup>(at, drop_depth, item_pickups[kind]).start_homing();
}

// The first test stops the gift once a sword is owned, and the second keeps repeated calls from
// piling up swords while one is still in the world.
bool send_tutorial_sword(game& played, rt::vec2 at) {
    rt::world& world = played.world();
    if (!played.data.items.equipment[item_kind::swords].empty() || world.count(tutorial_sword.kind) > 0)
        return false;
    world.create<item_pickup>(at, drop_depth, tutorial_sword);
    return true;
}

} // namespace nilo
