#pragma once

#include "runtime/files/ids.h"
#include "runtime/sound.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace playtest {
class driver;
}

namespace soak {

/// What must not grow over a run.
struct measures {
    int instances = 0;
    int voices = 0;             ///< That could stay in use for good: see `lasting_voices`.
    std::size_t heap_bytes = 0; ///< Allocated and not yet freed.
};

measures measure(playtest::driver& game);

/// The voices in use that don't end by themselves: loops, and what is paused. A sound played once ends on its
/// own, and whatever the pause menu holds paused is the play's below it, which goes on when the menu closes;
/// so a crowd of either is bounded. A loop or a pause that nobody ends is what a leak looks like.
int lasting_voices(std::span<const rt::voice> voices, bool in_pause_menu);

/// Compares each room with itself: the least of each measure over a stretch of play in a room is held against
/// that of the room's first stretch, after it has settled. So what a room legitimately holds is never taken
/// for growth, and what piles up over visits, reboots or a long stay is.
class growth_watch {
public:
    /// Called at every sample. A description of what grew, if something did.
    std::optional<std::string> note(rt::room_id room, std::string_view room_name, const measures& now);
    /// Closes the stretch that is open.
    std::optional<std::string> finish();

private:
    struct stretch {
        rt::room_id room;
        std::string room_name;
        measures least;
        int samples = 0;
    };

    std::optional<std::string> close_stretch();

    std::map<int, measures> first_stretch_; ///< By room number.
    std::optional<stretch> open_;
    std::optional<rt::room_id> last_room_;
    int samples_in_room_ = 0;
};

} // namespace soak
