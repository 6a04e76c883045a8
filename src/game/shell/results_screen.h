#pragma once

#include "game/shell/grading.h"

namespace rt {
class canvas;
}

namespace nilo {

class game;

/// The page that counts a finished run up, two categories at a time.
class results_screen {
public:
    explicit results_screen(game& running) : game_(running) {}

    /// Starts counting from nothing.
    void show(const run_report& report);
    void step();
    /// Skips the rest of the count.
    void complete();
    bool is_complete() const { return complete_; }

    void draw(rt::canvas& target, double prompt_clock) const;

private:
    bool has_more(category which) const;
    void count(category which);

    void draw_table(rt::canvas& target) const;
    void draw_verdict(rt::canvas& target) const;

    game& game_;
    run_report final_;
    run_report shown_;
    bool tick_frame_ = false;
    bool complete_ = false;
};

} // namespace nilo
