#pragma once

#include "game/input/button_handlers.h"
#include "game/input/method_switch.h"

namespace nilo {

class actor;
struct controls_record;

/// The timers of the start-up object.
namespace title_timer {
enum slot { typed_key, confirm, back, layout, up, down, right, left, music, filtering, grid_cell, link };
}

enum class startup_screen { title, file_select, delete_prompt, naming, difficulty };

/// The player's controls with the start-up screens' bindings: the standard pad, and only keys that a name has
/// no use for. That leaves a, b, x and y without one.
controls_record title_bindings(controls_record controls);

/// What the title's input layer asks of the screens, and does to them without going through a timer.
class title_screens {
public:
    virtual ~title_screens() = default;

    virtual startup_screen screen() const = 0;
    /// The title has appeared, and no credits are over it.
    virtual bool links_shown() const = 0;
    virtual bool cursor_slot_used() const = 0;

    /// Called while up or down is held, on every screen.
    virtual void scroll_credits(double pixels) = 0;
    virtual void open_delete_prompt() = 0;
    virtual void move_naming_cursor(int column, int row) = 0;
    virtual void erase_letter() = 0;
    virtual void finish_name() = 0;
};

/// The input layer until a slot is chosen. Its keys are fixed, the first held button takes the whole frame,
/// and only a press arms a handler, so nothing repeats.
class title_input {
public:
    /// `file_deletion` when the prompt opens.
    static constexpr int deletion_full = 640;

    title_input(actor& owner, title_screens& screens);

    /// The owner's `on_input`, once the title has faded in.
    void read();

    button_handlers handlers;
    method_switch switching;

    pointer_zone mouse_anim = pointer_zone::nothing; ///< What lies under the pointer.
    bool mouse_privacy = false; ///< The link that was clicked is the privacy policy's, not the website's.
    int temp_key = 0;           ///< The key that was typed on the naming screen,
    char32_t temp_char = 0;     ///< and the character that this very press produced, if any.
    int file_deletion = 0;      ///< How far right has been held on a used slot.

private:
    pointer_zone zone_on_screen() const;

    // Each of these three returns true if it has taken the frame.
    bool click_link(pointer_zone under_pointer);
    bool dispatch();
    bool take_naming_input(pointer_zone under_pointer);

    void on_press(button which);
    void on_hold(button which);
    void hold_deletion();

    actor& owner_;
    title_screens& screens_;
};

} // namespace nilo
