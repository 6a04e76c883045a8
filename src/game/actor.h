#pragma once

#include "game/game.h"
#include "runtime/world/instance.h"

namespace nilo {

/// The base of every kind in the game: an instance that can reach the game it lives in.
class actor : public rt::instance {
public:
    nilo::game& game() const { return static_cast<nilo::game&>(world().owner()); }
    records& data() const { return game().data; }
    common_record& common() const { return data().common; }
    stats_record& stats() const { return data().stats; }
    equipment_record& equipment() const { return data().equipment; }
    save_files& saves() const { return game().saves; }
    rt::random_source& random() const { return world().random(); }

    rt::voice_id play_sound(rt::sound_id sound, int priority = 1) const {
        return game().play_sound(sound, priority);
    }

    /// Takes the actor along into the next room, where the same spot lies `shift` away.
    void carry(rt::vec2 shift) {
        persistent = true;
        move_to(position() + shift);
        on_carried(shift);
    }

protected:
    actor() = default;
    explicit actor(const rt::kind& own_kind) : rt::instance(own_kind) {}

    /// Shifts whatever else the kind remembers in room coordinates.
    virtual void on_carried(rt::vec2 /*shift*/) {}
};

} // namespace nilo
