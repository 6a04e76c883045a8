#pragma once

#include "game/run/teleport_target.h"
#include "game/shell/grading.h"
#include "runtime/files/ids.h"

namespace nilo {

class results_screen;
class run_flow;
class ui_all_nilo;

/// Carries out the teleports, each in the one frame in which the screen is black.
class teleporter {
public:
    teleporter(ui_all_nilo& shell, run_flow& flow, results_screen& results)
        : shell_(shell), flow_(flow), results_(results) {}

    void perform(teleport_target target);
    /// From the results screen back to the hub.
    void leave_results();

private:
    void enter_highway();
    void restart_after_defeat();
    void celebrate_victory();
    void enter_minigame();
    void leave_minigame();
    void wake_in_prologue();
    void wake_in_hub();

    void steady_player();
    void roll_next_minigame();
    void show_results(run_ending ending);
    /// Clears what belonged to the run that is over.
    void close_run();
    /// Heals and saves as well.
    void arrive_in(rt::room_id room);
    void go_to(rt::room_id room);

    ui_all_nilo& shell_;
    run_flow& flow_;
    results_screen& results_;
};

} // namespace nilo
