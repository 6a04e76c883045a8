#pragma once

#include "game/actor.h"

namespace nilo {

/// The little that banners and the music box need to know of the in-game interface.
/// One exists exactly while a save slot is being played.
class play_screen : public actor {
public:
    static constexpr rt::kind class_kind{"play_screen"};

    virtual bool boss_bar_shown() const = 0;
    /// Closing, or holding on black.
    virtual bool iris_closing() const = 0;
};

/// Null on the title and in the slot menus.
inline const play_screen* play_screen_of(const rt::world& world) {
    return world.first<play_screen>();
}

/// Whether something shown over the game should go along into the next room as this one ends.
/// It stays behind in a room that the pause menu freezes, and a reboot drops it.
inline bool follows_player(const actor& shown) {
    return play_screen_of(shown.world()) && !shown.common().game_paused && !shown.common().game_reboot;
}

} // namespace nilo
