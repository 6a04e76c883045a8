/*
 * Searches best first over footings, the moments at which the dreamer can choose a new move. run
 * takes the lowest rank from the queue, tries that footing's next move by rewinding the stage and
 * playing it, and adds the outcome if it is new. Each footing keeps the leg that led to it and the
 * index of the one before, so the route is read backwards from the goal. Indices stay valid when
 * the vector grows, pointers would not.
 */
#include "playtest/route_search.h"

#include "game/player/player.h"
#include "playtest/distance_field.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

namespace playtest {
namespace {

using moment = rehearsal::moment;

constexpr int longest_move = 200;

// Moments that differ by less are one.
constexpr double spot_size = 24;
constexpr double speed_step = 8;
constexpr int clock_step = 40;

// A footing's rank is its distance in cells, and these. They push the search out of dead ends.
constexpr double area_size = 96;
constexpr double cost_of_revisit = 3;
constexpr double cost_of_try = 0.25;
constexpr double cost_of_hit = 40;

// Truncates toward zero, so the bucket at 0 is twice as wide: with a size of 24, both -20 and 20
// give 0.
int bucket(double value, double size) {
    return static_cast<int>(value / size);
}

bool has_footing(const nilo::player_motion& motion) {
    // On a wall he has a footing only while he isn't rising; speeds below zero go up.
    return !motion.jumping || (motion.on_wall() && motion.jump_speed >= 0);
}

class search {
public:
    search(rehearsal& stage, const errand& wanted)
        : stage_(stage), wanted_(wanted), distance_(stage.tiles(), wanted.goal, wanted.bounds) {}

    std::optional<route> run(const moment& start) {
        add({.state = start});
        for (int tries = 0; tries < wanted_.most_tries && !open_.empty(); ++tries) {
            const auto [rank, place] = open_.top();
            open_.pop();
            const int attempt = footings_[place].tried++;
            // The footing goes back in line a little worse, four tries costing as much as one cell
            // of distance, and drops out once each move has had both its attempts.
            if (attempt + 1 < 2 * std::ssize(repertoire())) open_.emplace(rank + cost_of_try, place);

            const std::optional<footing> next = try_move(place, attempt);
            if (next && wanted_.goal.contains(next->state.position)) return route_to(*next);
            if (next) add(*next);
        }
        return std::nullopt;
    }

private:
    struct footing {
        moment state;
        int before = -1;
        route_leg leg;
        int tried = 0;
    };

    void add(const footing& found) {
        const moment& state = found.state;
        const auto [x, y] = state.position;
        const int distance = distance_.at(state.position);
        const std::array likeness{bucket(x, spot_size),
                                  bucket(y, spot_size),
                                  bucket(state.motion.jump_speed, speed_step),
                                  int{state.motion.on_wall()},
                                  stage_.has_clockwork() ? state.clock / clock_step : 0,
                                  state.hits};
        if (distance == distance_field::unreachable || !seen_.insert(likeness).second) return;

        const int visits = visits_[{bucket(x, area_size), bucket(y, area_size)}]++;
        // At 10 cells, with two earlier footings in the area and one hit, the rank is 10 + 6 + 40
        // = 56. The size is the index that push_back is about to fill.
        open_.emplace(distance + cost_of_revisit * visits + cost_of_hit * state.hits, footings_.size());
        footings_.push_back(found);
    }

    /// Even attempts go toward the goal, odd ones away from it.
    std::optional<footing> try_move(int place, int attempt) {
        const moment& from = footings_[place].state;
        const move& way = repertoire()[attempt / 2];
        const bool toward = attempt % 2 == 0;
        const bool owns_air_jump = stage_.dreamer().stats().upgrade[nilo::apparel_slot::neck];
        // A move without steering is the same on both sides, so only its even attempt is played.
        if ((!way.steers() && !toward) || (way.needs_footing() && !has_footing(from.motion))) return {};
        if (way.needs_air_jump() && (!owns_air_jump || from.motion.aerial_jump)) return {};

        constexpr rt::vec2 aside{rt::tile_layer::cell_size, 0};
        // A tie counts as right. With the goal to the left, an even attempt gets side -1 and an
        // odd one 1.
        const bool goal_is_right = distance_.at(from.position + aside) <= distance_.at(from.position - aside);
        route_leg leg{.way = way, .side = goal_is_right == toward ? 1 : -1};
        stage_.rewind(from);
        if (!play(leg)) return {};
        return footing{.state = stage_.now(), .before = place, .leg = leg};
    }

    /// Runs a leg until there is something new to decide, and notes its length and end. False if it fails.
    bool play(route_leg& leg) {
        const nilo::pc_all_nilo& dreamer = stage_.dreamer();
        while (leg.frames < longest_move) {
            const double speed_before = dreamer.jump_speed;
            stage_.step(leg.way.buttons_at(leg.frames++, leg.side));
            leg.end = dreamer.position();
            // A hit too many spoils even a move that reaches the goal. The goal is tested before
            // the bounds because it may lie outside them, as past a gate.
            if (stage_.hits() > wanted_.hits_allowed) return false;
            if (wanted_.goal.contains(leg.end)) return true;
            if (!wanted_.bounds.contains(leg.end)) return false;

            // A forced jump ends the leg at once, whatever its least length: a speed going from 5
            // to -12 is a launch, from -12 to -11 is not.
            const bool launched = dreamer.forced_jump && dreamer.jump_speed < std::min(speed_before, 0.0);
            if (launched || (leg.frames >= leg.way.least_frames && has_footing(dreamer))) return true;
        }
        return false;
    }

    route route_to(const footing& last) const {
        route legs;
        // The start has no leg of its own, and its before of -1 ends the walk.
        for (const footing* at = &last; at->before >= 0; at = &footings_[at->before]) legs.push_back(at->leg);
        std::ranges::reverse(legs);
        return legs;
    }

    using ranked = std::pair<double, int>;

    rehearsal& stage_;
    const errand& wanted_;
    distance_field distance_;
    std::vector<footing> footings_;
    std::priority_queue<ranked, std::vector<ranked>, std::greater<>> open_;
    std::set<std::array<int, 6>> seen_;
    std::map<std::pair<int, int>, int> visits_;
};

} // namespace

std::optional<route> find_route(rehearsal& stage, const moment& start, const errand& wanted) {
    return search(stage, wanted).run(start);
}

} // namespace playtest
