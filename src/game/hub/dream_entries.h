#pragma once

#include "game/core/vocabulary.h"
#include "runtime/files/ids.h"

#include <string>

// What the level-select machine has to say about each dream and bonus game.
namespace nilo {

struct records;

/// In the order of their pictures.
enum class prize_icon { health, mana, boots, amulet, nightcap, pajamas, no_apparel };

struct dream_entry {
    std::array<std::string_view, 3> title{};
    rt::sound_id track{};
    bool beaten = false;
    std::string record_text = "Best: _'__";
    // Unset while they are still to be found.
    std::optional<prize_icon> anim_equipment{};
    std::optional<prize_icon> anim_upgrade{};
};

/// The story list shows this many dreams, and the first `open_dreams` of them can be entered.
inline constexpr int listed_dreams = 4;
inline constexpr int open_dreams = 2;

dream_entry story_entry(const records& all, int dream_target);
/// Without a game, the entry that tells how to unlock one.
dream_entry bonus_entry(const records& all, std::optional<bonus_game> game);

} // namespace nilo
