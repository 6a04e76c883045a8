/*
 * Finds assets by id or name in lists that stay fixed after construction. Sprites, sounds, fonts
 * and paths go through a hash table that yields a place in their list, while a room's number is
 * already its place. Either way, a place outside the list gives null.
 */
#include "runtime/files/assets.h"

#include <bit>

namespace rt {
namespace {

template <class Asset>
const Asset* at(const std::vector<Asset>& assets, int place) {
    return place >= 0 && place < static_cast<int>(assets.size()) ? &assets[place] : nullptr;
}

} // namespace

// More than twice as many slots as assets, rounded up to a power of two: 3 assets get 8. The mask
// can then stand in for a remainder, and an empty slot always remains to end a probe.
template <class Asset>
catalogue::index::index(const std::vector<Asset>& assets) : slots_(std::bit_ceil(2 * assets.size() + 1)) {
    const std::size_t last = slots_.size() - 1;
    int place = 0;
    for (const Asset& asset : assets) {
        const std::uint32_t hash = name_hash(asset.name);
        std::size_t probe = hash & last;
        while (slots_[probe].place >= 0) probe = (probe + 1) & last;
        slots_[probe] = {hash, place++};
    }
}

// Of two assets with the same hash, the earlier in the list is found.
int catalogue::index::find(std::uint32_t hash) const {
    const std::size_t last = slots_.size() - 1;
    std::size_t probe = hash & last;
    while (slots_[probe].place >= 0 && slots_[probe].hash != hash) probe = (probe + 1) & last;
    return slots_[probe].place;
}

catalogue::catalogue(asset_lists lists)
    : lists_(std::move(lists)), sprites_(lists_.sprites), sounds_(lists_.sounds), fonts_(lists_.fonts),
      paths_(lists_.paths) {}

const sprite_asset* catalogue::find(sprite_id id) const {
    return at(lists_.sprites, sprites_.find(id.hash));
}

const sound_asset* catalogue::find(sound_id id) const {
    return at(lists_.sounds, sounds_.find(id.hash));
}

const font_asset* catalogue::find(font_id id) const {
    return at(lists_.fonts, fonts_.find(id.hash));
}

const room_asset* catalogue::find(room_id id) const {
    return at(lists_.rooms, id.number);
}

const path_asset* catalogue::find(path_id id) const {
    return at(lists_.paths, paths_.find(id.hash));
}

sprite_id catalogue::sprite_named(std::string_view name) const {
    const sprite_id id{name_hash(name)};
    const sprite_asset* found = find(id);
    // An unknown name can share its hash with a known one, so the names are compared too.
    return found && found->name == name ? id : sprite_id{};
}

sound_id catalogue::sound_named(std::string_view name) const {
    const sound_id id{name_hash(name)};
    const sound_asset* found = find(id);
    return found && found->name == name ? id : sound_id{};
}

int catalogue::frame_count(sprite_id id) const {
    const sprite_asset* found = find(id);
    return found ? static_cast<int>(found->frames.size()) : 0;
}

} // namespace rt
