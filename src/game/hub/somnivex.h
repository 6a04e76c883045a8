#pragma once

#include "game/hub/dream_entries.h"
#include "game/hub/machine.h"

namespace nilo {

struct dream_selection;

/// The level-select machine: a list of story dreams, and one of the bonus games that have been beaten.
/// What is selected lives in the shell, so that it outlasts the room.
class ao_bed_somnivex final : public machine {
public:
    static constexpr rt::kind class_kind{"ao_bed_somnivex", &ao_interaction_parent::class_kind};

    ao_bed_somnivex();

private:
    void on_create() override;
    void on_open() override { tune_in(); }
    void on_hold_begins(button direction) override { refused_[direction] = false; }
    void step(button direction) override;
    void on_accept() override;
    void on_released() override;
    void on_step() override;

    void draw_behind_panel(rt::canvas& target) const override;
    void draw_content(rt::canvas& target) const override;
    double panel_left() const override;
    rt::vec2 legend_point() const override;

    dream_selection& selection() const;
    /// Nothing on the entry that stands in for the games until one is beaten.
    std::optional<bonus_game> selected_game() const;
    void select_game(std::optional<bonus_game> game);
    void switch_list();
    /// False if there is no other game to turn to.
    bool turn_games(int by);
    /// Shows the selected entry, after a burst of static.
    void tune_in();
    void start_endless_run();
    std::string header() const;

    dream_entry entry_;
    int dialog_static_ = 0; ///< Frames of static shown so far.
    bool warping_ = false;
    bool unlocks_checked_ = false;
    by_enum<button, bool> refused_; ///< The refusal has sounded during this hold.
};

} // namespace nilo
