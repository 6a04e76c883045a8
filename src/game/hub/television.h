#pragma once

#include "game/hub/tip_screen.h"
#include "game/npcs/talker.h"

namespace nilo {

/// Teaches the two menus, and talking.
class ao_bed_television final : public tip_screen {
public:
    static constexpr rt::kind class_kind{"ao_bed_television"};

    ao_bed_television();

private:
    void on_create() override;
    void on_step() override;
    void on_room_end() override;

    bool blockade_placed_ = false;
};

/// The one whom the television wants talked to. His first talk opens the room.
class ao_bed_brom final : public talker {
public:
    static const talker_row row;

    ao_bed_brom() : talker(row) {}

private:
    void on_end_step() override;

    bool passage_ = false;
};

} // namespace nilo
