#pragma once

namespace nilo {

/// What happens once a closing iris has gone black.
enum class teleport_target {
    dream_world_portal,   ///< From the hub onto the highway that leads to the dreams.
    game_over,            ///< Back to the checkpoint or, with no life left, to the results.
    game_victory,         ///< To the results.
    dream_within_a_dream, ///< Into the minigame, or out of it.
    wake_up,              ///< To the hub, or to the start of an unfinished prologue.
};

} // namespace nilo
