/*
 * Makes, draws and mounts parked steeds, and keeps the spot of one of them in the spawn map, where
 * it outlives the instance. Creating a steed records its spot unless one is already recorded,
 * restore_parked_mount rebuilds the steed from that record as a room starts, and on_action wipes
 * the record as the dreamer rides off. A spot near the end of a room is recorded for the neighbour
 * as well, in the neighbour's own coordinates, so that either room can bring the steed back.
 */
#include "game/mounts/parked_mount.h"

#include "game/attacks/families.h"
#include "game/core/room_grid.h"
#include "game/core/spawn_map.h"
#include "game/mounts/mount_form.h"
#include "game/mounts/rider_state.h"
#include "game/mounts/steeds.h"
#include "game/npcs/prompt.h"
#include "game/placing/neighbours.h"
#include "game/presentation/music_box.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/world.h"

#include <algorithm>
#include <array>

namespace nilo {
namespace {

constexpr tile_box reach{.top_bb = -33, .bottom_bb = 31, .left_bb = -32, .right_bb = 31};
constexpr int mount_priority = 99;

// A spot this near either end of a room's core is shown by the neighbour on that side too. The bands are not
// alike: the western one is the wider.
constexpr double western_band = 640;
constexpr double eastern_band = 1920;

constexpr std::string_view type_key = "Mount_Type";
constexpr std::string_view dir_key = "Mount_Dir";
struct spot_keys {
    std::string_view room;
    std::string_view x;
    std::string_view y;
};
constexpr spot_keys first_keys{"Mount_Room1", "Mount_X1Pos", "Mount_Y1Pos"};
constexpr spot_keys second_keys{"Mount_Room2", "Mount_X2Pos", "Mount_Y2Pos"};
// Written when there is no such room; a missing room key is read as the same.
constexpr int no_room = -1;

void write_place(spawn_map& keys, const spot_keys& names, std::optional<rt::room_id> room, rt::vec2 at) {
    keys.set_value(names.room, room ? room->number : no_room);
    // Exactly where it stood, which a walk leaves between whole pixels.
    keys.set_real_value(names.x, at.x);
    keys.set_real_value(names.y, at.y);
}

rt::vec2 read_place(const spawn_map& keys, const spot_keys& names) {
    return {keys.real_value(names.x).value_or(0), keys.real_value(names.y).value_or(0)};
}

} // namespace

// The type key alone decides whether a spot is recorded; any other key that is missing falls back
// to a default. The second position is filled in even without a second room, so test second_room
// before using it.
std::optional<parked_spot> recorded_spot(const spawn_map& keys) {
    const std::optional<int> type = keys.value(type_key);
    if (!type) return std::nullopt;
    parked_spot spot{.steed = *type,
                     .room = {keys.value(first_keys.room).value_or(no_room)},
                     .position = read_place(keys, first_keys),
                     .facing = keys.value(dir_key).value_or(1),
                     .second_position = read_place(keys, second_keys)};
    if (const int second = keys.value(second_keys.room).value_or(no_room); second != no_room)
        spot.second_room = rt::room_id{second};
    return spot;
}

// Overwrites whatever is there. Keeping an earlier spot is the caller's part, as in
// parked_mount::record_spot.
void record_spot(spawn_map& keys, const parked_spot& spot) {
    keys.set_value(type_key, spot.steed);
    keys.set_value(dir_key, spot.facing);
    write_place(keys, first_keys, spot.room, spot.position);
    // Written even when there is no second room, so that nothing of an earlier spot lingers in
    // these keys.
    write_place(keys, second_keys, spot.second_room, spot.second_room ? spot.second_position : rt::vec2{});
}

// Every key that record_spot writes has to be listed here.
void forget_spot(spawn_map& keys) {
    for (const std::string_view key : {type_key, dir_key, first_keys.room, first_keys.x, first_keys.y,
                                       second_keys.room, second_keys.x, second_keys.y})
        keys.erase(key);
}

void restore_parked_mount(rt::world& world) {
    spawn_map& keys = static_cast<nilo::game&>(world.owner()).data.common.map_pickups;
    const std::optional<parked_spot> spot = recorded_spot(keys);
    if (!spot) return;
    const auto& rows = steeds();
    const auto row = std::ranges::find(rows, spot->steed,
                                       [](const steed_row& each) { return static_cast<int>(each.which); });
    // A steed number without a row is ignored, and a steed of this kind that already stands in the
    // room is not doubled.
    if (row == rows.end() || world.count(row->parked_kind) > 0) return;

    // An empty second room equals no room, so a spot without one can match only its first.
    const rt::room_id here = world.room().id();
    std::optional<rt::vec2> at;
    if (here == spot->room)
        at = spot->position;
    else if (here == spot->second_room)
        at = spot->second_position;
    if (!at) return;
    // Position and facing are set after creation, because on_create takes the player's facing. The
    // makeshift origin never gets recorded: a spot exists by now, and record_spot leaves it alone.
    auto* parked =
        rt::instance_cast<parked_mount>(world.create(row->parked_kind, {}, parked_mount::parked_depth));
    parked->move_to(*at);
    parked->facing = spot->facing;
}

// Undoes the lift of mounting and adds the drop of getting off. For the kitty that is 14 - 14 = 0,
// so it stands at the dreamer's own position.
parked_mount& park_beside(const pc_all_nilo& dreamer, const steed_row& row) {
    const rt::vec2 at = dreamer.position() - rt::vec2{0, row.sits_higher - row.parked_drop};
    return *rt::instance_cast<parked_mount>(
        dreamer.world().create(row.parked_kind, at, parked_mount::parked_depth));
}

parked_mount::parked_mount(const steed_row& row) : ao_interaction_parent(row.parked_kind), row_(row) {}

void parked_mount::on_create() {
    ao_interaction_parent::on_create();
    depth = parked_depth;
    dialog_trigger = false;
    set_reach(reach);
    if (const pc_all_nilo* player = player_of(world())) facing = player->move_dir;
    // Comes last, as the facing goes into the record.
    record_spot();
}

rt::sprite_id parked_mount::picture() const {
    return row_.form.seat ? row_.form.seat->standing : row_.form.pieces.front;
}

double parked_mount::width() const {
    const rt::sprite_asset* picture = world().assets().find(this->picture());
    // Without the picture's asset the width is 0, and the bands are not widened by it.
    return picture ? picture->box.width() * row_.parked_scale : 0;
}

void parked_mount::record_spot() const {
    spawn_map& keys = common().map_pickups;
    if (recorded_spot(keys)) return;

    parked_spot spot{.steed = static_cast<int>(row_.which),
                     .room = world().room().id(),
                     .position = position(),
                     .facing = facing};
    // The width widens both bands. A steed 64 wide is near the west end up to x 704 and near the
    // east end from x 1856.
    if (x <= western_band + width()) {
        spot.second_room = neighbouring_room(world(), westward);
        // The same spot lies one cell further east when counted from the western neighbour's edge,
        // and one cell further west for the eastern neighbour.
        spot.second_position = position() + rt::vec2{room_cell_size.x, 0};
    } else if (x >= eastern_band - width()) {
        spot.second_room = neighbouring_room(world(), eastward);
        spot.second_position = position() - rt::vec2{room_cell_size.x, 0};
    }
    nilo::record_spot(keys, spot);
}

void parked_mount::on_action() {
    play_sound(snd::se_all_wakeup, mount_priority);
    if (row_.meows) meow_surely(*this);
    if (pc_all_nilo* rider = player_of(world())) {
        // Must come before the old form is removed, since its state is copied from there. The new
        // form starts higher by sits_higher, which puts the rider on the steed.
        take_over(*rider, row_.form_kind, rider->position() - rt::vec2{0, row_.sits_higher});
        rider->remove();
    }
    // Were the spot kept, the steed would be restored here while it is being ridden, and getting
    // off elsewhere would record nothing, as an earlier spot wins.
    forget_spot(common().map_pickups);
    end_interaction();
    destroy();
}

void parked_mount::on_draw(rt::canvas& target) {
    const steed_pieces& pieces = row_.form.pieces;
    // Pieces that don't turn are never mirrored, though the offset below still follows the facing.
    const int turned = pieces.turns ? facing : 1;
    const rt::sprite_style style{.scale = {row_.parked_scale * turned, row_.parked_scale}};
    // An offset of -5 puts the picture 5 to the left when facing 1 and 5 to the right when facing
    // -1.
    const rt::vec2 at = position() + rt::vec2{row_.parked_offset.x * facing, row_.parked_offset.y};
    const double frame = music_box_frame(world());
    // Back, seat, front: each is painted over the one before. A still back stays on frame 0 while
    // the others follow the music.
    if (pieces.back) target.sprite(pieces.back, pieces.back_still ? 0 : frame, at, style);
    if (row_.form.seat) target.sprite(picture(), frame, at, style);
    if (pieces.front) target.sprite(pieces.front, frame, at, style);

    const rt::vec2 prompt{x, y + top_bb - row_.prompt_rise + prompt_bar_rise};
    draw_hold_bar(target, prompt);
    draw_key_hint(target, prompt);
}

} // namespace nilo
