#pragma once

#include "game/bodies/tile_body.h"
#include "game/npcs/ao_interaction_parent.h"

#include <span>

namespace nilo {

/// A direction that works a machine, and the timer that repeats it.
struct machine_handler {
    button direction;
    int timer;
};

/// A picture on a panel that looks pressed while its button is held.
struct panel_button {
    button shown;
    rt::sprite_id picture;
    rt::vec2 at;
};

struct machine_row {
    rt::sprite_id sprite;
    tile_box reach;
    int close_timer;
    std::span<const machine_handler> handlers; ///< In the order in which they are read.

    // The panel, in its own pixels.
    rt::sprite_id panel;
    double panel_offset; ///< From its top to the middle of the window, before it has risen.
    std::span<const panel_button> buttons{};
    rt::vec2 legend; ///< The left end of the upper row.
};

/// The frame of the bedroom's machines. A completed hold raises a panel over the game, which takes the
/// buttons until it is accepted or cancelled, and sinks again before the dreamer may move.
class machine : public ao_interaction_parent {
public:
    /// Frames between the steps of a held direction, and from a decision until the panel starts to sink.
    static constexpr int menu_delay = 15;

protected:
    /// Panel pictures are drawn at twice their size.
    static constexpr rt::vec2 doubled{2, 2};

    /// The row must be a constant.
    explicit machine(const machine_row& row) : row_(row) {}

    /// True from the opening until the panel starts to sink.
    bool menu_open() const { return menu_open_; }
    bool looks_pressed(button which) const { return looks_[which]; }
    /// Ends the input, and has the panel go.
    void close();
    /// The sound of a step that was taken, or refused.
    void click(bool taken) const;

    // In the order of a visit.
    virtual void on_open() = 0;
    virtual void on_hold_begins(button /*direction*/) {}
    virtual bool may_step(button /*direction*/) const { return true; }
    virtual void step(button direction) = 0;
    virtual int repeat_delay() const { return menu_delay; }
    virtual void on_accept() = 0;
    /// The frame sounds the cancel and closes by itself.
    virtual void on_cancel() {}
    virtual void on_sinking() {}
    virtual void on_released() {}

    virtual void draw_behind_panel(rt::canvas& /*target*/) const {}
    virtual void draw_content(rt::canvas& target) const = 0;
    /// In window pixels.
    virtual double panel_left() const;
    virtual rt::vec2 legend_point() const { return row_.legend; }

    void on_create() override;
    void on_step() override;

private:
    void on_action() final;
    void on_begin_step() final;
    void on_timer(int slot) final;
    void on_overlay(rt::canvas& target) final;

    void cancel();
    void read_direction(const machine_handler& handler);
    void fire(const machine_handler& handler);
    void advance_closing();
    void hold_dreamer(bool held);
    void draw_legend(rt::canvas& target) const;

    const machine_row& row_;
    bool menu_open_ = false;
    double menu_alpha_ = 0;
    bool menu_showcontrols_ = true;
    by_enum<button, bool> looks_;
    by_enum<button, bool> acted_; ///< The handler's next firing only releases it.
};

} // namespace nilo
