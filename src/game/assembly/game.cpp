#include "game/game.h"

#include "game/kinds.h"
#include "game/progression/rewards.h"
#include "game/world/room_setup.h"
#include "runtime/host.h"

namespace nilo {
namespace {

constexpr rt::room_id start_room{0};

device_class device_class_of(rt::system_kind system) {
    using enum rt::system_kind;
    if (system == windows || system == macos || system == linux_desktop) return device_class::desktop;
    if (system == android || system == ios || system == unknown) return device_class::mobile;
    return device_class::console;
}

} // namespace

game::game(const rt::catalogue& assets, rt::host& machine, rt::file_store& files, std::uint64_t seed)
    : saves(data, files), files_(files), world_(assets, kinds_, machine, *this, seed) {
    register_kinds(kinds_);
    world_.go_to(start_room);
}

void game::init_records() {
    data.init_settings(device_class_of(world_.host().system()));
    saves.load_settings();
    world_.sound().master_gain = data.volume.vol_ma;
    data.init_player();
    data.init_items();
    data.init_dialog();
    data.init_common(world_.host().display_size());
}

void game::load_slot() {
    saves.load_player();
    // Saved as he fell, by a save that came before the iris had closed on his defeat, the dreamer gets up
    // with the health that the defeat would have given back.
    stats_record& stats = data.stats;
    if (stats.player_currenthp <= 0) stats.player_currenthp = stats.player_maxhp;
    // The items are saved before the save that follows them, so the save may be the older of the two: what it
    // owes to the equipment is added up again.
    saves.load_items(world_.random());
    mods_equipment(*this);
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
    return asset ? play_sound(sound, asset->category, priority) : rt::voice_id::none;
}

rt::voice_id game::play_sound(rt::sound_id sound, rt::sound_category category, int priority) {
    return world_.sound().play(sound, {.gain = volume_of(category), .priority = priority});
}

void game::set_up_room(rt::room_id /*entered*/) {
    run_room_setup(*this);
}

} // namespace nilo
