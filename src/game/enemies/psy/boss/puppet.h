#pragma once

#include "ids/art_psy_boss.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The howling head is drawn as a puppet: torso, two arms, head, jaw and tongue, each placed and turned by a
// few numbers that its timers and attacks move.
namespace nilo::psy {

/// The bounds that a number swings between, and how far it moves a tick.
struct sway_span {
    double low;
    double high;
    double step;
};

/// A number that swings between two bounds and rests a frame at each. Left outside them by other bounds, it
/// heads back in at the new pace.
struct sway_value {
    double value = 0;
    int dir = 1;

    void sway(const sway_span& span);
};

/// How the neck and arms sway: guarding, biting, or at rest.
enum class sway_mode { guard, bite, rest };

struct puppet {
    static constexpr double jaw_open = 15;
    static constexpr int arm_frames = 10;
    /// The slow bob of the body, in unscaled pixels.
    static constexpr sway_span bob_span{-10, 10, 1};

    sway_value body{};          ///< Bob of the body, in unscaled pixels.
    sway_value head{};          ///< How far head and jaw are lowered.
    sway_value neck{};          ///< Turns head, jaw and tongue together.
    sway_value left_arm{0, -1}; ///< Its turn.
    sway_value right_arm{0, 1};
    int head_index = 0;       ///< 0 rest, 1 growl, 2 to 5 the mouth opening wider.
    double leftarm_index = 0; ///< The frame of each arm's swipe.
    double rightarm_index = 0;
    double jaw_offset = 0;
    int jaw_dir = 1; ///< -1 while it closes.
    double jaw_speed = 1;

    /// One tick of the slow bob.
    void bob() { body.sway(bob_span); }
    void sway(sway_mode mode);
    /// One frame of a jaw snap. False once the jaw is shut again.
    bool snap();
    /// Each arm that is in the middle of a swipe goes on with it.
    void finish_swings();
    /// One frame of a swipe, which ends back at rest.
    static void swing(double& arm_index);
};

/// The head's own picture, a gloom with eyes, which is also its hit shape: it flies as this alone, and the
/// puppet grows out of it.
inline constexpr rt::sprite_id head_shadow = spr::ao_psy_boss_aura;

/// What the head shows beyond its puppet.
struct puppet_look {
    double scale; ///< Of the head: the puppet is nothing up to 5 and full size at 7.
    double alpha; ///< Of the shadow.
    bool panting; ///< The panting tongue hangs out.
    double beat;  ///< The music's frame, which the shadow follows.
    double frame; ///< The head's own animation frame.
};

void draw_puppet(rt::canvas& target, const puppet& shown, rt::vec2 at, const puppet_look& look);

} // namespace nilo::psy
