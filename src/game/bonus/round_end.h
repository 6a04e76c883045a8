#pragma once

#include "game/core/vocabulary.h"
#include "game/mounts/steeds.h"
#include "runtime/geometry.h"

#include <string>

namespace rt {
class canvas;
class world;
} // namespace rt

namespace nilo {

class actor;

enum class round_result { won, lost };

/// How a dream within a dream ends, kept by the object that runs the round: the dreamer's name with " WINS!"
/// or " LOST!" in a banner that fades in and out over about 200 frames, after a win the promised steed
/// spiralling in to him, and 200 frames after the result the way back to his bed.
///
/// The owner lends it two of its timers and calls in from its handlers:
///   timer `banner_timer`  -> animate()      overlay-end -> draw_banner(), when settled()
///   timer `leave_timer`   -> leave()        draw-end    -> draw_orbit()
class round_end {
public:
    static constexpr int banner_timer = 3;
    static constexpr int leave_timer = 4;
    static constexpr int leave_frames = 200;
    static constexpr double start_distance = 410;

    std::string victory_text;                 ///< "" while the round is open.
    double victory_alpha = 0;                 ///< Runs up to 2 and back; drawn capped at 1.
    int victory_dir = 1;                      ///< +1 while the banner fades in, -1 while it fades out.
    double victory_distance = start_distance; ///< Of the prize from the dreamer.
    double victory_angle = 0;                 ///< Of the prize round the dreamer, degrees.

    bool settled() const { return !victory_text.empty(); }

    /// Names the winner or the loser, plays the fanfare or the lament at the music's volume, marks a won
    /// round "completed", and arms the owner's banner timer and, 200 frames away, its leave timer.
    void settle(actor& owner, round_result result);
    /// One frame of the banner's fade and the prize's spiral; re-arms the banner timer until the banner is
    /// gone.
    void animate(actor& owner);

    /// Overlay-end: the banner, in the middle of the window (near the top in widescreen).
    void draw_banner(rt::canvas& target, const actor& owner) const;
    /// Draw-end: the prize round the dreamer, after a win outside an endless run.
    void draw_orbit(rt::canvas& target, const actor& owner) const;

    /// Counts a win of `game` outside an endless run. The first one also says that the hub's machine now
    /// offers the game; that message types out only after the way back. The owner saves after its own record.
    static void count_win(actor& owner, bonus_game game);
    /// Back to the bed. With `start_again` the round is forgotten first, so that the iris leads into a new
    /// one of the same kind (an endless race).
    static void leave(actor& owner, bool start_again = false);
};

/// The steed that a roll of `dwad_prize` (0 to 12) promises: 4 in 13 the cloud, 4 the kitty, 5 the ufo.
steed prize_steed(int dwad_prize);
const steed_row& prize_row(int dwad_prize);

/// The picture of the promised steed at `at`, as on a prize board. The kitty is drawn 26 pixels lower,
/// since its picture hangs from its middle and the others stand on a point below theirs.
void draw_prize(rt::canvas& target, rt::world& world, int dwad_prize, rt::vec2 at, double alpha = 1);

} // namespace nilo
