/*
 * Rolls twice for a defeated enemy, once against a ladder of bounds for a prize and once against
 * two bounds for stars. Luck widens both. The choosing functions depend on their arguments alone,
 * and enemy_drop_table supplies the rolls and acts on the results.
 */
#include "game/enemies/drop_table.h"

#include "game/game.h"
#include "game/progression/pickups/drops.h"
#include "game/progression/pickups/star_fountain.h"

#include <array>
#include <cmath>

namespace nilo {
namespace {

/// The first prize whose bound the roll stays below is the one.
struct prize_row {
    prize given;
    double bound;
    double bound_per_luck;
};
// The bounds are cumulative and must rise, or a row could not be reached. At luck 0 a roll of 7
// gives large health; at luck 100 the bounds have doubled, so the same 7 is below 12 and gives
// small health.
constexpr std::array<prize_row, 5> prize_table{{
    {prize::small_health, 6, 0.06},
    {prize::large_health, 8.5, 0.085},
    {prize::item, 11, 0.11},
    {prize::life, 12, 0.12},
    {prize::rainbow_orb, 12.5, 0.125},
}};

/// Luck raises these bounds in whole steps.
struct star_odds {
    double bound;
    double bound_per_luck;

    // At luck 1 the single star's 0.05 rounds up to 1, which moves its bound from 5 to 6.
    bool hit_by(double roll, double luck) const { return roll < bound + std::ceil(bound_per_luck * luck); }
};
constexpr star_odds single_star{5, 0.05};
constexpr star_odds large_fountain{30, 0.3};
constexpr int least_large_fountain = 3;

void drop_prize(game& played, prize given, rt::vec2 at, std::string_view zone) {
    rt::world& world = played.world();
    switch (given) {
    case prize::nothing: break;
    case prize::small_health: drop_pickup(world, supply::minor_health, at); break;
    case prize::large_health: drop_pickup(world, supply::major_health, at); break;
    case prize::item: item_drop(played, at, zone); break;
    case prize::life: drop_pickup(world, supply::life, at); break;
    case prize::rainbow_orb: drop_pickup(world, supply::rainbow_orb, at); break;
    }
}

} // namespace

prize prize_for(double roll, double luck) {
    for (const prize_row& row : prize_table)
        if (roll < row.bound + row.bound_per_luck * luck) return row.given;
    return prize::nothing;
}

int stars_for(double roll, double luck, int cr_value) {
    if (single_star.hit_by(roll, luck)) return 1;
    return large_fountain.hit_by(roll, luck) ? least_large_fountain + cr_value : 0;
}

void enemy_drop_table(game& played, rt::vec2 at, int cr_value, std::string_view zone, prize best) {
    const double luck = played.data.stats.player_score + played.data.equipment.bonus_droprates;
    rt::world& world = played.world();
    const prize rolled = prize_for(world.random().real(0, drop_roll_limit), luck);
    // This compares places in the enum, so a new prize must be listed there by its rank.
    if (rolled <= best) drop_prize(played, rolled, at, zone);

    const int stars = stars_for(world.random().real(0, drop_roll_limit), luck, cr_value);
    if (stars > 0) shower_stars(world, at, stars);
}

} // namespace nilo
