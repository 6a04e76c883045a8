/*
 * Ties a world to its kinds and records, sends it to its first room and settles loudness: a sound
 * played here gets the gain stored for a category, its own or the caller's.
 */
#include "game/game.h"

#include "game/kinds.h"

namespace nilo {
namespace {

constexpr rt::room_id start_room{0};

} // namespace

game::game(const rt::catalogue& assets, rt::host& machine, rt::file_store& files, std::uint64_t seed)
    : files_(files), world_(assets, kinds_, machine, *this, seed) {
    // Declared before `world_`, the registry exists when the world's constructor takes it, and it
    // is filled before a room is asked for.
    register_kinds(kinds_);
    world_.go_to(start_room);
}

double game::volume_of(rt::sound_category category) const {
    switch (category) {
    case rt::sound_category::music: return data.volume.vol_bm;
    case rt::sound_category::menu: return data.volume.vol_ms;
    case rt::sound_category::touch: return data.volume.vol_ts;
    case rt::sound_category::effect: break;
    }
    return data.volume.vol_se;
}

rt::voice_id game::play_sound(rt::sound_id sound, int priority) {
    const rt::sound_asset* asset = world_.assets().find(sound);
    // A sound without an asset has no category to look up, so nothing plays.
    return asset ? play_sound(sound, asset->category, priority) : rt::voice_id::none;
}

rt::voice_id game::play_sound(rt::sound_id sound, rt::sound_category category, int priority) {
    return world_.sound().play(sound, {.gain = volume_of(category), .priority = priority});
}

void game::set_up_room(rt::room_id /*entered*/) {
    // TODO(world): run the room's set-up code.
}

} // namespace nilo
