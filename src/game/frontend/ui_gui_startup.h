#pragma once

#include "game/actor.h"
#include "game/frontend/slot_summary.h"

namespace nilo {

/// The game's entry point, alone in the start room.
class ui_gui_startup final : public actor {
public:
    static constexpr rt::kind class_kind{"ui_gui_startup"};

private:
    void on_create() override;
    void on_timer(int fired) override;

    slot_summaries slots_;
};

} // namespace nilo
