#pragma once

#include "game/core/common_record.h"
#include "game/core/speakers.h"
#include "game/core/vocabulary.h"
#include "game/input/interaction_hold.h"

#include <optional>
#include <string>

// What the shell keeps, from room to room, on behalf of the hub, the bosses and those who can be talked to.
namespace nilo {

enum class dwad_outcome { none, attempted, completed };

/// The dream within a dream of the current run.
struct dwad_state {
    static constexpr int bed_spots = 3;
    static constexpr int top_prize = 12;

    bonus_game dwad_game = bonus_game::con; ///< The colosseum, the race or the quiz.
    int dwad_location = 0;                  ///< Which of the bed's spots is live.
    dwad_outcome dwad_mission = dwad_outcome::none;
    int dwad_prize = 0; ///< Rolled on entering.

    // Where the player comes back to.
    rt::vec2 dwad_pc_position{676, 667};
    int dwad_pc_dir = 1;
    rt::room_id dwad_pc_room = common_record::hub_bedroom;

    bool endless_mode = false; ///< An arcade run from the hub's machine.
};

/// Forgets the round being played, so that the next "Dream_Within_A_Dream" leads into a fresh one of the same
/// kind rather than out: how an endless run goes on after a defeat or a finished race.
inline void start_round_afresh(common_record& common) {
    common.dwad_active = false;
    common.map_pickups.clear();
    common.map_enemies.clear();
}

/// What the hub's level-select machine stands on.
struct dream_selection {
    int dream_target = 0;
    bool dream_beaten = false;
    bool dream_arcade = false;
    bool arcade_empty = false; ///< The bonus list stands on no game, as none had been beaten.
    // The three words of the dream's title.
    std::string dream_encounter_name = "Kitty's";
    std::string dream_location_name = "Eldritch";
    std::string dream_occurrence_name = "Catastrophe";
};

/// The boss's health as the HUD shows it.
struct boss_bar {
    static constexpr int pips = 50;

    bool boss_hpbar = false;   ///< Whether it is shown.
    double boss_currenthp = 0; ///< In pips.
    double boss_drawnhp = 0;   ///< The trail, as a fraction of the bar.
    std::string boss_name;
};

/// Whom the player is about to talk to, or is talking to. An id may outlive its instance.
struct interaction_state : interaction_hold {
    // Copied from whoever registered.
    bool interaction_dialog = false; ///< The hold opens a conversation, and not the target's own action.
    rt::sprite_id dialog_target;     ///< The portrait.
    std::optional<speaker> dialog_text;

    /// Forgets both who has registered and whom the hold is aimed at.
    void release() { interaction_id = target_inst = rt::instance_id::none; }
    /// Forgets the speaker too.
    void clear() {
        release();
        dialog_target = {};
        dialog_text.reset();
    }
};

} // namespace nilo
