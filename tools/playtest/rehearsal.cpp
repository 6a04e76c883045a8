/*
 * Keeps a second, stripped game in which moves can be tried from a saved moment and taken back.
 * copy takes over the live room, tiles, stats and form of the dreamer, and has to come first;
 * rewind then puts the stage into a moment, step runs one frame of it, and now reads out the
 * result. The room, its tiles and the clockwork flag stay as they are until the next copy.
 */
#include "playtest/rehearsal.h"

#include "game/player/player.h"

#include <algorithm>

namespace playtest {
namespace {

using nilo::button_state;

// A room with one of these is entered anew at each rewind, which the fixtures below don't need.
constexpr auto clockwork =
    std::to_array<std::string_view>({"ao_all_movingblock", "ao_all_phasingblock_a", "ao_all_phasingblock_b"});
constexpr auto fixtures =
    std::to_array<std::string_view>({"ao_all_stationaryblock", "ao_all_springpad", "ao_all_speedring",
                                     "ao_all_spikes", "ao_all_spikes_ceiling", "ao_all_pitfall"});

bool is_clockwork(const rt::placement& placed) {
    return std::ranges::count(clockwork, placed.kind) > 0;
}

bool bears_on_routes(const rt::placement& placed) {
    return is_clockwork(placed) || std::ranges::count(fixtures, placed.kind) > 0;
}

rt::catalogue with_bare_rooms(const rt::catalogue& assets) {
    const rt::asset_lists& all = assets.all();
    // Room tiles are not copied, because enter_room puts in the live ones. No room is skipped,
    // even one left without placements, since the live room's id is looked up here.
    rt::asset_lists bare{all.pages, all.sprites, all.fonts, all.sounds};
    for (const rt::room_asset& room : all.rooms) {
        bare.rooms.push_back({.name = room.name, .width = room.width, .height = room.height});
        std::ranges::copy_if(room.placements, std::back_inserter(bare.rooms.back().placements),
                             bears_on_routes);
    }
    return rt::catalogue(std::move(bare));
}

rehearsal::moment moment_of(const nilo::pc_all_nilo& dreamer) {
    const nilo::common_record& common = dreamer.common();
    rehearsal::moment found{.position = dreamer.position(),
                            .motion = dreamer,
                            .timers = dreamer.timers,
                            .dropping = dreamer.body.act_fallbelow,
                            .clock = common.gameplay_frame,
                            .hits = common.damage_taken};
    for (const nilo::button each : steering_buttons) found.held[each] = common.held(each);
    return found;
}

} // namespace

rehearsal::rehearsal(const rt::catalogue& assets) : stage_(with_bare_rooms(assets)) {
    stage_.boot();
    stage_.game().init_records();
    stage_.world().create<nilo::pc_all_player_instance>({}, 0);
    stage_.world().change_room_now();
}

rehearsal::moment rehearsal::copy(driver& live) {
    stage_.data().stats = live.data().stats;
    stage_.data().equipment = live.data().equipment;
    room_ = live.world().room().id();
    tiles_ = live.world().room().tiles;
    has_clockwork_ = std::ranges::any_of(stage_.assets().find(room_)->placements, is_clockwork);
    enter_room();

    const nilo::pc_all_nilo& rider = *nilo::player_of(live.world());
    take_form_of(rider);
    moment found = moment_of(rider);
    // Damage is counted from here on, so what he suffered earlier doesn't use up a route's
    // allowance of hits.
    found.hits = 0;
    found.timers.stop(nilo::pc_all_nilo::hit_timer);
    return found;
}

// A steed's box is not the dreamer's on foot, so the rehearsal rides one too.
void rehearsal::take_form_of(const nilo::pc_all_nilo& live) {
    nilo::pc_all_nilo& old = stand_in();
    if (&old.kind() == &live.kind()) return;
    // Made before the old one goes, so that a new dreamer on foot doesn't set off for his first room.
    stage_.world().create(live.kind(), {}, 0);
    old.remove();
}

// Looked up each time, never kept: a steed can throw its rider while a route is tried, which puts a new
// dreamer in the old one's place.
nilo::pc_all_nilo& rehearsal::stand_in() {
    return *nilo::player_of(stage_.world());
}

void rehearsal::enter_room() {
    rt::world& world = stage_.world();
    world.go_to(room_);
    world.change_room_now();
    // Has to follow the change of room, which brings in the bare room without the live tiles.
    world.room().tiles = tiles_;
    for (rt::instance& layer : world.all(stage_.kind_named("parallax_layer"))) layer.remove();
    for (rt::instance& each : world.all()) each.visible = false;
}

void rehearsal::rewind(const moment& to) {
    // The clock comes before enter_room, since the blocks are set by it, and the dreamer comes
    // last, since stop_all would stop his restored timers too.
    nilo::records& data = stage_.data();
    data.common.gameplay_frame = to.clock;
    data.common.damage_taken = to.hits;
    // Full health each time, so that hits in one try don't weaken the next; the count in
    // damage_taken is what limits them.
    data.stats.player_currenthp = data.stats.player_maxhp;
    // A button that was down comes back as held, not pressed, so that rewinding doesn't itself
    // cause a jump.
    for (const nilo::button each : steering_buttons)
        data.common.anim_phone[each] = to.held[each] ? button_state::held : button_state::released;

    // Blocks set themselves by the clock as a room starts. Springs and rings only need their recoil undone.
    if (has_clockwork_)
        enter_room();
    else
        for (rt::instance& each : stage_.world().all()) each.timers.stop_all();

    nilo::pc_all_nilo& dreamer = stand_in();
    dreamer.move_to(to.position);
    static_cast<nilo::player_motion&>(dreamer) = to.motion;
    dreamer.timers = to.timers;
    dreamer.body.act_fallbelow = to.dropping;
}

void rehearsal::step(const held_buttons& held) {
    nilo::common_record& common = stage_.data().common;
    for (const nilo::button each : steering_buttons) {
        // Read before the state is overwritten: a button kept down for three frames goes pressed,
        // held, held, and a frame without it makes the next one a press again.
        const button_state down = common.held(each) ? button_state::held : button_state::pressed;
        common.anim_phone[each] = held[each] ? down : button_state::released;
    }
    stage_.frames();
    ++common.gameplay_frame;
    stand_in().particles.clear();
}

rehearsal::moment rehearsal::now() {
    return moment_of(stand_in());
}

} // namespace playtest
