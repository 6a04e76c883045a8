#pragma once

#include "game/core/records.h"
#include "game/core/save_files.h"
#include "runtime/world/registry.h"
#include "runtime/world/world.h"

namespace rt {
class file_store;
}

namespace nilo {

/// One whole running game. A window and a test make and step it in the same way.
class game final : public rt::world_owner {
public:
    /// The three must outlive the game. Its first frame enters the start room, which boots it.
    game(const rt::catalogue& assets, rt::host& machine, rt::file_store& files, std::uint64_t seed);

    records data;
    save_files saves;

    void step(const rt::input_snapshot& devices) { world_.step(devices); }

    rt::world& world() { return world_; }
    const rt::world& world() const { return world_; }
    rt::file_store& files() { return files_; }

    /// The boot's share of the records: this device's stored settings, a new game, and the display's view.
    void init_records();
    /// The current slot's player records and items, ready for play.
    void load_slot();

    /// The gain that the settings give a category of sounds.
    double volume_of(rt::sound_category category) const;
    /// Plays a sound everywhere, at the volume of its own category.
    rt::voice_id play_sound(rt::sound_id sound, int priority = 1);
    /// Likewise, at the volume of another category.
    rt::voice_id play_sound(rt::sound_id sound, rt::sound_category category, int priority = 1);

private:
    void set_up_room(rt::room_id entered) override;

    rt::file_store& files_;
    rt::registry kinds_;
    rt::world world_;
};

} // namespace nilo
