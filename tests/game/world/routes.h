#pragma once

#include "game/core/room_grid.h"
#include "game/input/play_input.h"
#include "game/placing/neighbours.h"
#include "playtest/distance_field.h"
#include "playtest/pilot.h"
#include "runtime/numbers.h"
#include "support/playing.h"

#include <optional>
#include <set>
#include <span>

namespace nilo {

/// A dream's rooms as they are at their worst, driven by the real player: no crumbling block is left, there
/// is nobody to bounce off or to be greeted by, and only the upgrades that the test names are owned.
class routes : public playing {
public:
    static constexpr double standing_height = 46;

protected:
    /// What a route must reach, in every dream, besides the dream's own.
    static std::vector<std::string_view> sights(std::span<const std::string_view> own) {
        std::vector<std::string_view> all(shared_sights.begin(), shared_sights.end());
        all.insert(all.end(), own.begin(), own.end());
        return all;
    }
    static constexpr auto shared_sights = std::to_array<std::string_view>(
        {"ao_all_checkpoint", "ao_all_amuletupgrade_spawner", "ao_all_nightcapupgrade_spawner",
         "ao_all_bootsupgrade_spawner", "ao_all_pajamasupgrade_spawner", "ao_all_apupgrade_spawner",
         "ao_all_life_exploration_spawner", "ao_all_rainboworb_spawner", "ao_all_compendiumofdreams_spawner",
         "ao_all_dwadgate"});

    void start(rt::room_id wanted, rt::vec2 at, std::optional<apparel_slot> owned = {}) {
        for (const apparel_slot each :
             {apparel_slot::body, apparel_slot::feet, apparel_slot::head, apparel_slot::neck})
            stats().upgrade[each] = each == owned;
        stats().player_currenthp = stats().player_maxhp;
        common().room_checkpoint = rm::all_a_00_00; // past every flag, so none moves a restart
        player().settle();
        room(wanted, at);
        for (const char* name : {"ao_largeenemy_parent", "ao_all_temporaryblock_spawner", "ao_pickup_parent",
                                 "ao_all_nightcapupgrade_tracked", "ao_rac_ticktock"})
            for (rt::instance& each : world().all(kind_named(name))) each.remove();
        // A greeting asked for in the first frame would still open.
        shell().interaction.clear();
        shell().timers.stop(play_timer::interact);
        frames();
        common().damage_taken = 0;
    }

    /// What the room holds itself, not the copies that its margins show of the neighbours' cores.
    std::vector<rt::placement> placed(rt::room_id where, std::string_view name) {
        const room_cell here = cell_of_room(assets().find(where)->name);
        const auto has_room = [&](rt::vec2 step) {
            return std::ranges::any_of(assets().all().rooms, [&](const rt::room_asset& other) {
                const room_cell cell = cell_of_room(other.name);
                return cell.zone == here.zone && cell.column == here.column + rt::to_int(step.x) &&
                       cell.row == here.row + rt::to_int(step.y);
            });
        };
        std::vector<rt::placement> found;
        for (const rt::placement& each : assets().find(where)->placements) {
            const rt::vec2 step = step_to_owner(each.position);
            // A corner that no room's core holds goes with a side's neighbour, if there is one.
            const bool elsewhere =
                step != rt::vec2{} && (has_room(step) || (step.x != 0 && has_room({step.x, 0})) ||
                                       (step.y != 0 && has_room({0, step.y})));
            if (each.kind == name && !elsewhere) found.push_back(each);
        }
        return found;
    }

    bool way_is_open(rt::vec2 heading) {
        const playtest::distance_field beyond(world().room().tiles, playtest::beyond_core(heading),
                                              world().room().bounds());
        return beyond.at(player().position()) != playtest::distance_field::unreachable;
    }

    /// Dropped onto each pit and each fourth spike, the dreamer gets hurt a little, and then out `heading`.
    void expect_every_pit_left(rt::room_id where, rt::vec2 heading, std::optional<apparel_slot> owned) {
        constexpr double cell = rt::tile_layer::cell_size;
        std::vector<rt::vec2> falls;
        for (const rt::placement& pit : placed(where, "ao_all_pitfall"))
            for (const double share : {0.1, 0.5, 0.9})
                falls.push_back(pit.position + rt::vec2{share * pit.scale.x * cell, 0});
        const std::vector<rt::placement> spikes = placed(where, "ao_all_spikes");
        for (std::size_t each = 1; each < spikes.size(); each += 4)
            falls.push_back(spikes[each].position + rt::vec2{cell / 2, 0});

        for (const rt::vec2 fall : falls) {
            start(where, fall - rt::vec2{0, 2 * standing_height}, owned);
            ASSERT_TRUE(until([this] { return common().damage_taken > 0; }, 60)) << fall.x << " " << fall.y;
            EXPECT_TRUE(pilot.leave(heading)) << fall.x << " " << fall.y;
            EXPECT_LE(common().damage_taken, 2) << fall.x << " " << fall.y;
        }
    }

    /// A slip in a map would go unseen: the world skips a class that it doesn't know, and of two keyed things
    /// on one point only one is kept.
    void expect_known_and_apart(rt::room_id first, rt::room_id last) {
        for (rt::room_id id = first; id <= last; id = id.next()) {
            std::set<std::pair<double, double>> taken;
            for (const rt::placement& each : assets().find(id)->placements) {
                EXPECT_NE(world().kinds().find(each.kind), nullptr) << each.kind;
                if (each.position == rt::vec2{}) continue;
                EXPECT_TRUE(taken.emplace(each.position.x, each.position.y).second)
                    << each.kind << " in room " << id.number << " at " << each.position.x;
            }
        }
    }

    playtest::pilot pilot{*this};
};

} // namespace nilo
