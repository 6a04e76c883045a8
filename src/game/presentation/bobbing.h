#pragma once

namespace nilo {

/// The slow float of something that waits to be taken: a pixel every few frames, down first.
struct bobbing {
    static constexpr int frames_per_step = 6;
    static constexpr double reach = 5;

    int move_dir = 1;

    void step(double& y, double y_origin) {
        if (move_dir * (y - y_origin) < reach)
            y += move_dir;
        else
            move_dir = -move_dir;
    }
};

} // namespace nilo
