#include "game/world/room_setup.h"

#include "game/core/bonus_rounds.h"
#include "game/core/room_grid.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/world/dreams.h"
#include "game/world/parallax.h"
#include "ids/rooms.h"
#include "ids/sounds.h"

#include <algorithm>
#include <span>

namespace nilo {
namespace {

/// How a zone's first room tells that a journey starts, and isn't just coming back through a gate.
enum class arrival {
    by_teleport,
    from_hub, ///< No checkpoint has been passed since the bedroom.
    never,
};

struct zone_entry {
    arrival when = arrival::from_hub;
    rt::vec2 feet = usual_entry_feet;
    int facing = 1;
};

struct zone_row {
    std::string_view code;
    std::string_view dream;
    rt::sound_id track{};
    zone_entry entry{};
    std::string_view dream_further_on{}; ///< Of the rooms after the first, where it differs.
    std::span<const rt::room_id> resuming_rooms{};
};

constexpr std::string_view highway = "The Interdream Highway";

using enum arrival;
/// The places that are neither dreams on the machine's list nor bonus games.
constexpr auto places = std::to_array<zone_row>({
    {"bed", "The Between Dream", snd::bm_gui_hub, {by_teleport, {640, 863}, -1}, highway},
    {"ift", highway, {}, {never}},
    {"tut", "The Dream World", snd::bm_tut_level, {by_teleport, {768, 895}, -1}},
});

/// Every dream is entered from the hub, where its row in the dream table puts the dreamer, and every bonus
/// round by the bed's teleport, where its row puts him. A game with no round yet is entered as a dream is.
constexpr auto zones = [] {
    std::array<zone_row, places.size() + dreams.size() + count_of<bonus_game>> all{};
    auto* next = std::ranges::copy(places, all.begin()).out;
    for (const dream_row& dream : dreams)
        *next++ = {name_of(dream.zone),          dream.name, dream.track,
                   {from_hub, dream.entry_feet}, {},         dream.resuming_rooms};
    for (const bonus_game game : every<bonus_game>) {
        const round_row& round = bonus_rounds[game];
        const arrival when = is_playable(game) ? by_teleport : from_hub;
        *next++ = {name_of(game),
                   round.name,
                   round.track,
                   {when, round.entry_feet, round.facing},
                   round.name_further_on};
    }
    return all;
}();

bool has_arrived(arrival when, const common_record& common) {
    switch (when) {
    case by_teleport: return common.transition_active;
    case from_hub: return common.room_checkpoint == common_record::hub_bedroom;
    case never: break;
    }
    return false;
}

void start_journey(rt::world& world, const zone_row& zone) {
    play_music(world, zone.track);
    for (pc_all_nilo& player : world.all<pc_all_nilo>()) {
        player.stand_at(zone.entry.feet);
        player.face(zone.entry.facing);
    }
}

void return_home(common_record& common) {
    common.room_checkpoint = common_record::hub_bedroom;
    if (!common.transition_active) return;
    common.map_pickups.clear();
    common.map_enemies.clear();
}

} // namespace

void run_room_setup(game& played) {
    rt::world& world = played.world();
    common_record& common = played.data.common;
    const rt::room_id room = world.room().id();
    if (room == rm::gui_g_00_00) play_music(world, snd::bm_gui_results);

    const room_cell cell = cell_of_room(world.room().name());
    const auto* zone = std::ranges::find(zones, cell.zone, &zone_row::code);
    if (zone == zones.end()) return;

    const bool renamed = !cell.starts_zone && !zone->dream_further_on.empty();
    common.dream_current = renamed ? zone->dream_further_on : zone->dream;
    add_parallax_layers(world);
    if (room == common_record::hub_bedroom) return_home(common);
    if (std::ranges::count(zone->resuming_rooms, room) > 0) play_music(world, zone->track);
    if (cell.starts_zone && has_arrived(zone->entry.when, common)) start_journey(world, *zone);
}

} // namespace nilo
