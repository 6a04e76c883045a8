#pragma once

#include "game/presentation/banner.h"

#include <array>
#include <string>

namespace nilo {

/// Filled from the first; each has to fit 594 pixels of the large font.
using rankup_lines = std::array<std::string, 4>;

/// Types a message at the bottom of the screen, one line at a time. Several take turns, oldest first.
class ui_gui_rankuptext final : public banner {
public:
    static constexpr rt::kind class_kind{"ui_gui_rankuptext"};

    rankup_lines rankup_text;
    rt::sound_id text_sfx; ///< Plays as the typing starts.

    /// For a banner made just before a teleport: it starts on arrival.
    void wait_for_next_room() { timers.stop(typing); }

private:
    enum slot { typing = 0, hold = 1 };

    void on_create() override;
    void on_timer(int fired) override;
    void on_step() override;
    void on_overlay_end(rt::canvas& target) override;
    void on_room_end() override;

    void start_over();
    void type_next();
    bool first_in_queue() const;
    bool put_off() const;

    std::array<std::size_t, std::tuple_size_v<rankup_lines>> typed_{};
    std::string current_anim_; ///< What the box shows.
    double text_alpha_ = 1;
    bool fade_ = false;
    bool has_turn_ = false;
};

/// With the level-up jingle.
ui_gui_rankuptext& show_rankup(rt::world& world, rankup_lines lines);
ui_gui_rankuptext& show_rankup(rt::world& world, rankup_lines lines, rt::sound_id sound);

} // namespace nilo
