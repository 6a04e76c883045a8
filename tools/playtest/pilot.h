#pragma once

#include "playtest/route_search.h"

namespace playtest {

/// Plays a running game as a person would: it looks, and presses buttons. It finds its routes in a rehearsal,
/// and another whenever something throws it off. On the way it taps through talks and waits out transitions.
/// The attack button is left to the caller.
class pilot {
public:
    explicit pilot(driver& game) : game_(game), stage_(game.assets()) {}

    /// The routes that a trip may plan, one after each that something threw off, before it gives up.
    int most_plans = 60;
    /// The moves that a plan may try in the rehearsal.
    int most_tries = errand{}.most_tries;

    /// Brings the dreamer's origin into an area of this room. Also true if a gate is passed first.
    [[nodiscard]] bool go_to(const rt::rect& area);
    /// Gets near enough to a point to touch what is there.
    [[nodiscard]] bool go_to(rt::vec2 point);
    /// Crosses the edge of the core, such as `nilo::eastward`. True once in another room.
    [[nodiscard]] bool leave(rt::vec2 heading);
    /// Keeps at the nearest of a family, facing it, until `done`. False if `most_frames` weren't enough.
    [[nodiscard]] bool chase(const rt::kind& family, const std::function<bool()>& done,
                             std::int64_t most_frames);
    /// Runs until the dreamer answers to the buttons again.
    void await_control();

private:
    std::optional<route> plan(const rt::rect& area);
    /// False if the dreamer didn't end where the leg does.
    bool follow(const route_leg& leg);
    void close_in(rt::vec2 target);
    void press(const held_buttons& held);
    nilo::pc_all_nilo& dreamer();

    driver& game_;
    rehearsal stage_;
};

/// What lies past the edge of a room's core.
rt::rect beyond_core(rt::vec2 heading);

} // namespace playtest
