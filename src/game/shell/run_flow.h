#pragma once

#include "game/run/teleport_target.h"
#include "game/shell/iris.h"

#include <optional>

namespace nilo {

class game;

/// The changes of scene: a requested teleport, the iris that hides it, and the fade from black.
class run_flow {
public:
    explicit run_flow(game& running) : game_(running) {}

    void request(teleport_target target);
    /// Like `request`, from a fully open iris whatever it was doing.
    void request_afresh(teleport_target target);
    /// A transition that only opens.
    void open_from_black();
    /// Ends the transition on the spot, and fades in from black in place of the opening.
    void cut_to_fade();

    teleport_target target() const { return target_; }
    bool opening() const { return iris_.opening(); }

    void step_fade();
    /// One step of a running transition. On black it gives the target, which the caller carries out.
    [[nodiscard]] std::optional<teleport_target> step_transition();
    /// In play and in a conversation an opening goes on, and a closing waits.
    void step_outside_transition();

    /// Over the room: the boss's dark sky, the iris and its notice.
    void draw(rt::canvas& target) const;
    /// The fade from black, over all that the target shows.
    void draw_fade(rt::canvas& target) const;

private:
    void draw_notice(rt::canvas& target) const;

    game& game_;
    iris iris_;
    teleport_target target_ = teleport_target::dream_world_portal;
    bool requested_ = false; ///< `target_` is still to be carried out.
};

} // namespace nilo
