#pragma once

#include "game/hub/tip_screen.h"

namespace nilo {

/// Teaches the basic moves, and opens the way as they are learned.
class ao_bed_entertainmentcenter final : public tip_screen {
public:
    static constexpr rt::kind class_kind{"ao_bed_entertainmentcenter"};

    ao_bed_entertainmentcenter();

private:
    void on_step() override;
    bool tip_is_done() const;
};

/// Repeats the centre's tip elsewhere in the room.
class ao_bed_entertainmentdisplay final : public tip_screen {
public:
    static constexpr rt::kind class_kind{"ao_bed_entertainmentdisplay"};

    ao_bed_entertainmentdisplay();
};

} // namespace nilo
