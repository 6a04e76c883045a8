#pragma once

namespace nilo {

class game;
struct records;

/// One frame of the dream's time and of the rescue timer, unless they stand still.
void step_dream_clocks(game& running);
/// One frame of play time.
void count_play_frame(game& running);
/// One frame of a pause, a transition or a conversation.
void count_paused_frame(records& all);
/// Adds the frames counted so far to the slot's play time. The caller saves.
void fold_play_time(records& all);

} // namespace nilo
