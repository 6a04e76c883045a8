#pragma once

#include "frame_times.h"
#include "playtest/driver.h"

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// The busiest moments of real play.
enum class scene {
    /// The air dream's gong has been struck and its whole wave is up and fighting the dreamer.
    arena,
    /// The air dream's boss in the fight, against level-4 wind with every buff on.
    boss,
    /// The cat's dream's howling head, howling again and again so that its rings of tentacles keep coming,
    /// against level-4 cats with every buff on, eclipse echoes among them.
    psy_boss,
    /// Both boss heads of the colosseum up and fighting in the arena at once.
    colosseum,
    /// The ufo ridden into the air dream's struck gong, its laser sweeping beside level-4 light.
    ufo,
    /// The opening story on the title screen, left alone: the rippling sky, the moon, the dreamer, the gods'
    /// star streams and the deeds pouring from them.
    story,
};

std::string name_of(scene which);

/// For a benchmark that sets up a scene by its argument and plays it once, timing its frames by hand.
void once_in_each_scene(benchmark::internal::Benchmark* run);

/// Plays a new slot up to the scene, or boots to the title for the story. The dreamer cannot be hurt and the
/// enemies are tough, so that the scene lasts.
void set_up(playtest::driver& game, scene which);

/// What stood in the room, on average over the frames played.
struct crowd {
    double instances = 0;
    double large_enemies = 0;
    /// Everything that hurts to touch: enemies, their shots and the parts that bosses call up.
    double harmful = 0;
    double attacks = 0;
    int most_harmful = 0; ///< In the busiest frame.
    int frames = 0;
};

/// Plays on, as a player would: the pilot keeps at the enemies while the attack button is worked; the story
/// is left to tell itself. Each frame, with `after_each` (drawing it, say), is timed into `times`; the
/// pilot's thinking between frames is not.
crowd play(playtest::driver& game, scene which, int frames, frame_times& times,
           const std::function<void()>& after_each = {});

/// A seamless room change, timed.
struct crossing {
    std::string from;
    double frame_ms = 0;        ///< The frame in which the room changed.
    double frame_thread_ms = 0; ///< Its CPU time on the frame's own thread.
    double next_frame_ms = 0;   ///< The new room's first whole frame.
};

/// Crosses the eastward gates of the air dream, from its first room to its boss's, as the pilot walks; a gate
/// that it finds shut is skipped. The arena stands won, so that its gate is open. Each frame is timed with
/// `after_each`.
std::vector<crossing> cross_the_air_dream(playtest::driver& game,
                                          const std::function<void()>& after_each = {});

/// The worst of the crossings, for a benchmark's counters.
void report(benchmark::State& state, const std::vector<crossing>& crossings);

} // namespace bench
