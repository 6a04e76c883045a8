#pragma once

#include "game/actor.h"
#include "game/bonus/colosseum/waves.h"
#include "game/bonus/round_end.h"

#include <string>

namespace nilo {

/// The colosseum's keeper. It waits until the dreamer touches an emblem, then sends out waves of enemies, or
/// of bosses, one every second while few enough are about. Outside an endless run the first wave that is
/// beaten wins the round; in one, each wave beaten makes the dream harder and brings on the next. Its wave
/// box keeps count in the corner, and the best waves are the slot's records.
class ao_con_cage final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_con_cage"};

    int current_wave = 0;                     ///< Starts at the difficulty with which the round was entered.
    const dream_row* current_dream = nullptr; ///< Whose enemies the wave sends out; drawn when it is made.
    colosseum::wave_size size{};
    int current_spawns = 0; ///< Of this wave, so far.
    bool boss_mode = false;
    double spawn_x = 0; ///< Of the latest enemy.

    int arena_monsters = 0; ///< Still to beat: to come, and about.
    std::string arena_record;
    std::string arena_text;
    double text_alpha = 0; ///< Of the wave box.

    round_end round;
    double prize_alpha = 1; ///< Of the prize that stands beside it, which fades once it is won.

    /// An emblem's touch opens the round: enemy waves, or boss waves of one boss each.
    void open(bool bosses);
    bool opened() const { return timers.running(spawn_clock); }

private:
    enum timer { spawn_clock = 0, victory = round_end::banner_timer, way_out = round_end::leave_timer };
    enum frame { waiting, won, endless };

    void on_create() override;
    void on_timer(int slot) override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;
    void on_draw_end(rt::canvas& target) override;
    void on_overlay_end(rt::canvas& target) override;

    bool endless_run() const;
    void tick();
    void send_enemy();
    void send_boss();
    void clear_wave();
    void keep_record();
    void raise_difficulty();
    void win();
    void fade_out();
};

} // namespace nilo
