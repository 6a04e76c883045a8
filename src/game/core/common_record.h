#pragma once

#include "game/core/buttons.h"
#include "game/core/spawn_map.h"
#include "runtime/files/ids.h"

#include <string>

namespace nilo {

// The view is this high, and widens with the display between these two widths.
inline constexpr double view_height = 540;
inline constexpr double narrow_view_width = 680;
inline constexpr double wide_view_width = 960;

/// Whether a display is no wider than the narrow view, so that the view's width sets the scale.
constexpr bool is_narrow_display(double width, double height) {
    return view_height * width <= narrow_view_width * height;
}

/// What everything shares while the game runs. Each boot makes a new one, and it is never saved.
struct common_record {
    static constexpr rt::room_id hub_bedroom{3};
    static constexpr double whole_mission = 100; ///< Percent: the sleeper has been saved.

    /// Fits the view to a display of this many pixels.
    explicit common_record(rt::vec2 display = {wide_view_width, view_height});

    spawn_map map_enemies; ///< Emptied also by a restart at a checkpoint.
    spawn_map map_pickups;

    // Combat.
    double charge_counter = 0; ///< The charge of the held concept attack.
    int kick_counter = 0;      ///< Kicks landed in a row.
    double damage_bonus = 0;   ///< Added to every damage roll.
    double max_aerials = 1;    ///< Only whole ones can be used.

    // The current run through a dream.
    double star_collected = 0;
    int damage_taken = 0; ///< Hits.
    int death_taken = 0;
    int enemy_defeated = 0;
    double mission_completion = 0; ///< Percent.
    double dream_seconds = 0;
    double dream_sync = 0;         ///< Seconds until the dreamer wakes; 0 without a countdown.
    bool event_completion = false; ///< The arena has been won.
    bool npc_completion = false;   ///< The sleeper has been reached.

    bool dreamer_saved() const { return mission_completion == whole_mission; }

    // Who may act in this frame.
    bool scoring_active = false;
    bool cutscene_active = false;
    bool dialog_active = false;
    bool transition_active = false;
    bool game_paused = false;
    bool game_reboot = false;
    bool player_paused = false;
    bool enemy_paused = false;
    bool dwad_active = false; ///< Inside a dream within a dream.

    // Enemy scaling.
    int enemy_difficulty = 0;
    int enemy_level = 1;
    double enemy_growth = 0;
    double base_starvalue = 1;
    double base_ratexp = 1;
    int dwad_last = -1; ///< The game of the last dream within a dream, -1 before the first.
    int dwad_level = 0; ///< The enemy level of the next.

    double transition_alpha = 1; ///< Of the black over the whole screen, so play begins with a fade.
    int gameplay_frame = 0;      ///< Frames not yet added to the play time.
    double paused_frame = 0;     ///< Runs on the title, while paused and during transitions.

    rt::room_id room_checkpoint = hub_bedroom; ///< Where a defeat restarts.
    std::string dream_current = "The Between Dream";

    // The window, in its own pixels, and the view, in the game's.
    double win_width;
    double win_height;
    double game_width;
    double game_height;
    double game_scale;                      ///< Window pixels per game pixel.
    double limit_width = narrow_view_width; ///< Of the play view in the current room.
    double limit_height = view_height;
    double view_x = 0; ///< The camera's top left corner in the room.
    double view_y = 0;

    // The edges of the touch pad's zones, in window pixels.
    double start_x1 = 0, start_x2 = 0, start_y1 = 0, start_y2 = 0;
    double select_x1 = 0, select_x2 = 0;
    double up_x1 = 0, up_x2 = 0, up_y1 = 0, up_y2 = 0;
    double down_y1 = 0, down_y2 = 0, left_x2 = 0;
    double a_x1 = 0, a_x2 = 0, a_y1 = 0, b_x1 = 0, y_y2 = 0;

    by_enum<button, button_state> anim_phone; ///< Only the input layer writes these.

    /// True in the first frame of a hold.
    bool pressed(button which) const { return anim_phone[which] == button_state::pressed; }
    /// True in every frame of a hold, the first included.
    bool held(button which) const { return anim_phone[which] != button_state::released; }

    rt::vec2 view() const { return {view_x, view_y}; }
};

} // namespace nilo
