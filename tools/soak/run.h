#pragma once

#include "game/mounts/steeds.h"
#include "runtime/files/assets.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace soak {

/// With every input released, the player has control or a menu answers within this many frames (30 s);
/// a state in which neither happens by then is a lock.
inline constexpr int longest_wait_for_control = 1800;

/// One run: a seed, the room it starts in, and how long it plays. The same plan always plays the same.
struct plan {
    std::uint64_t seed = 1;
    rt::room_id start;
    std::int64_t frames = 20000;
    std::string picture;                       ///< Where the last frame of a failed run goes, if anywhere.
    int lock_after = longest_wait_for_control; ///< Frames.
    int draw_every = 0; ///< Draws every so many frames with the real renderer; 0 never.
    /// A steed parked beside the dreamer as soon as he can act, which the run gets on, off and on again.
    std::optional<nilo::steed> steed;
};

/// Which steed the run of `seed` from `start` rides, if any: every other room of each round of the rooms,
/// and the others in the next round, so that two rounds start from every room on foot and riding.
std::optional<nilo::steed> steed_for(std::uint64_t seed, rt::room_id start, std::size_t room_count);

struct outcome {
    std::int64_t frames = 0;
    int longest_wait = 0; ///< Frames, with the input released, before the player could act.
    int checks = 0;       ///< Times the input was released to see that.
    std::set<int> rooms;  ///< The numbers of the rooms that were played in.
    nilo::by_enum<nilo::steed, std::int64_t> mounted{}; ///< Frames played riding each steed.
    std::optional<std::string> fault;
};

outcome play(const plan& wanted, rt::catalogue assets);

} // namespace soak
