#pragma once

#include "game/actor.h"
#include "game/progression/pickups/light_beam.h"

namespace nilo {

/// The prize of a won dream. It comes down on the dreamer in a beam of light, teaches the thought that its
/// frame shows, and ends the dream.
class ao_all_thoughttablet final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_all_thoughttablet"};
    /// The frame of a tablet that teaches nothing.
    static constexpr int blank = count_of<thought>;

private:
    enum timer { widening, left_firework, right_firework };

    void on_create() override;
    void on_timer(int slot) override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;

    void celebrate(int slot);
    void take_by_touch();
    void take_by_transition();
    void end_dream() const;
    bool teaches() const { return image_index >= 1 && image_index < blank; }
    void teach() const;

    bool collected_ = false;
    light_beam beam_;
};

/// Lets the tablet down from high above the dreamer. `cutscene_active` must be set, and stays so until the
/// tablet ends the dream. On a dream's first win it teaches the next thought.
void send_thought_tablet(game& played, bool first_win);

} // namespace nilo
