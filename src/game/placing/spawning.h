#pragma once

#include "game/actor.h"

#include <optional>
#include <string>

// How the things that a room places are kept from coming back, or from existing twice.
//
// A thing that ends for good says so in its map: what a spawner made calls `set_mark(id(), spawn_map::gone)`,
// and what stands for itself calls `set_value(spawn_key, spawn_map::gone)`. Ending with the room says
// nothing.
namespace nilo {

/// Which of the two maps remembers a thing.
using spawn_book = spawn_map common_record::*;

/// The key of the spot where an instance stands in the current room.
std::string spawn_key_at(const rt::instance& placed);
/// Likewise, unless the map gives it a "spawn_key".
std::string spawn_key_at(const rt::instance& placed, const rt::properties& given);

/// The room-start test of a placed instance that stands for itself.
/// False when it was collected before, or a gate has brought its other copy along: it must then leave.
bool claim_spawn_key(spawn_map& map, std::string_view key, const rt::instance& placed);

struct spawner_row {
    rt::kind kind;              ///< Its name ends in "_spawner".
    const rt::kind* tracked;    ///< What it makes; that kind must be in the registry.
    std::optional<int> depth{}; ///< Of what it makes; its own if unset.
    spawn_book book = &common_record::map_enemies;
    std::optional<int> gone_mark = spawn_map::gone; ///< Unset for a thing that always comes back.
    bool passes_facing = false;                     ///< What it makes is mirrored as it is.
};

/// Makes its tracked instance at room start, unless that still exists or is gone for good, and leaves.
/// Most kinds need no more than a row: `kinds.add_rows<spawner>(rows)`.
class spawner : public actor {
public:
    /// The row must be a constant.
    explicit spawner(const spawner_row& row) : actor(row.kind), row_(row) {}

    std::string spawn_key;

protected:
    void on_create() override;
    void on_placed(const rt::properties& given) override;
    void on_room_start() override;

    virtual const rt::kind& tracked_kind() const { return *row_.tracked; }
    /// Hands a new instance the face, phase or colour that the last one left in its mark; there is none on a
    /// first visit. Unless this or the instance's own create leaves a mark, it may simply return.
    virtual void on_spawned(rt::instance& /*made*/, std::optional<int> /*remembered*/) {}

    spawn_map& map() const { return common().*row_.book; }

private:
    void spawn();

    const spawner_row& row_;
};

} // namespace nilo
