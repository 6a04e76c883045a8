#pragma once

#include "game/world/seamless_gate.h"

namespace nilo {

inline constexpr auto racing_gate_rows = std::to_array<gate_row>({
    seamless_gate_like(eastward, "ao_rac_rightgate_racing"),
    seamless_gate_like(westward, "ao_rac_leftgate_racing"),
});

/// A seamless gate between two race rooms, which takes the rival's course along into the next room.
class racing_gate final : public seamless_gate {
public:
    using seamless_gate::seamless_gate;

private:
    void on_crossed(rt::vec2 shift) override;
};

} // namespace nilo
