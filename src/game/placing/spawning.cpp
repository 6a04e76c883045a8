/*
 * Keeps a placed thing from existing twice or returning after its end. A map holds the last
 * instance's id for a spawn key and a mark for an id; a new instance becomes the holder, and the
 * old id's mark is erased.
 */
#include "game/placing/spawning.h"

#include "game/placing/neighbours.h"
#include "runtime/world/properties.h"

namespace nilo {

std::string spawn_key_at(const rt::instance& placed) {
    return spawn_key_of(placed.world().room().name(), keyed_spot(placed.world(), placed.position()));
}

std::string spawn_key_at(const rt::instance& placed, const rt::properties& given) {
    return given.has("spawn_key") ? std::string(given.text("spawn_key")) : spawn_key_at(placed);
}

bool claim_spawn_key(spawn_map& map, std::string_view key, const rt::instance& placed) {
    if (map.value(key) == spawn_map::gone) return false;

    const rt::instance_id last = map.holder(key);
    // A living holder decides: the holder itself may stay, another copy must leave.
    if (placed.world().find(last)) return last == placed.id();
    if (map.mark(last) == spawn_map::gone) return false;

    map.erase_mark(last);
    map.set_holder(key, placed.id());
    map.set_mark(placed.id(), spawn_map::may_return);
    return true;
}

void spawner::on_create() {
    spawn_key = spawn_key_at(*this);
}

void spawner::on_placed(const rt::properties& given) {
    spawn_key = spawn_key_at(*this, given);
}

void spawner::on_room_start() {
    spawn();
    destroy();
}

void spawner::spawn() {
    const rt::instance_id last = map().holder(spawn_key);
    const std::optional<int> remembered = map().mark(last);
    // Two unset optionals compare equal, so without the test of remembered a row with no gone_mark
    // would make nothing on a first visit.
    if (world().find(last) || (remembered && remembered == row_.gone_mark)) return;

    rt::instance* made = world().create(tracked_kind(), position(), row_.depth.value_or(depth));
    if (!made) return;
    if (row_.passes_facing) made->scale.x = scale.x;

    map().erase_mark(last);
    map().set_holder(spawn_key, made->id());
    // Prefers the last instance's mark, then one that the new instance's create left, then
    // may_return. on_spawned() comes afterwards, so a mark it sets will stand.
    map().set_mark(made->id(), remembered.value_or(map().mark(made->id()).value_or(spawn_map::may_return)));
    on_spawned(*made, remembered);
}

} // namespace nilo
