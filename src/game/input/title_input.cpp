/*
 * Handles input on the start-up screens, offering each frame in turn to a clicked link, a method
 * switch, a held button, naming input and the volume knob. Buttons are polled with a fixed set of
 * bindings, so letters stay free for typing a name. Most presses arm a timer for the owner to act
 * on later, while credits scrolling, deletion and the naming screen's x and y call the screens at
 * once. Pointer tests on the screens are made in view pixels, not window pixels.
 */
#include "game/input/title_input.h"

#include "game/actor.h"
#include "game/input/button_polling.h"
#include "game/input/title_window.h"
#include "game/input/volume_knob.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr int menu_delay = 1;
constexpr int link_delay = 10;
constexpr int deletion_step = 10;
constexpr double credits_step = 7.5;

// In the start-up view.
constexpr rt::rect website_link{511, 478, 642, 493};
constexpr rt::rect privacy_link{537, 497, 616, 512};
// Holds 15 columns of 40 and 6 rows of 52.
constexpr rt::rect naming_grid{40, 124, 640, 436};
constexpr rt::vec2 naming_cell{40, 52};

// The first held button in this order wins: with up and left both down, only up is seen.
constexpr button dispatch_order[] = {button::start, button::select, button::up, button::down, button::left,
                                     button::right, button::a,      button::b,  button::x,    button::y};

rt::vec2 pointer_in_view(const actor& startup) {
    return to_title_view(startup.common(), startup.world().input().pointers[0].position);
}

} // namespace

controls_record title_bindings(controls_record controls) {
    namespace key = rt::key;
    constexpr int no_key = -1;
    // This is a copy, so the player's own bindings stay untouched, and a method switch saves
    // those.
    controls.reset_bindings();
    controls.con_kb = {
        {key::up, key::down, key::left, key::right, key::escape, key::enter, no_key, no_key, no_key, no_key}};
    return controls;
}

title_input::title_input(actor& owner, title_screens& screens)
    : handlers(owner.timers, menu_delay), owner_(owner), screens_(screens) {}

void title_input::read() {
    game& played = owner_.game();
    if (!played.world().input().focused) return;

    mouse_anim = point_at(played, zone_on_screen());
    if (click_link(mouse_anim)) return;
    poll_buttons(played, title_bindings(played.data.controls), sliding_presses::none);
    if (switching.update(played, mouse_anim) || dispatch()) return;

    // Reached only when no button is held, so letting go of right is what drops a half-done
    // deletion.
    if (screens_.screen() == startup_screen::file_select) file_deletion = 0;
    if (screens_.screen() == startup_screen::naming && take_naming_input(mouse_anim)) return;
    turn_volume_knob(played, mouse_anim);
}

pointer_zone title_input::zone_on_screen() const {
    const rt::vec2 pointer = pointer_in_view(owner_);
    if (screens_.screen() == startup_screen::title && screens_.links_shown()) {
        if (website_link.surrounds(pointer)) return pointer_zone::website;
        if (privacy_link.surrounds(pointer)) return pointer_zone::privacy;
    }
    if (screens_.screen() == startup_screen::naming && naming_grid.surrounds(pointer))
        return pointer_zone::keyboard;
    return pointer_zone::nothing;
}

bool title_input::click_link(pointer_zone under_pointer) {
    const bool on_link = under_pointer == pointer_zone::website || under_pointer == pointer_zone::privacy;
    const bool clicked = owner_.world().input().pointers[0].button.pressed();
    // The running link timer blocks a second click for its 10 frames.
    if (!on_link || !clicked || owner_.timers.running(title_timer::link)) return false;

    owner_.play_sound(snd::ms_gui_clickon);
    mouse_privacy = under_pointer == pointer_zone::privacy;
    owner_.timers.arm(title_timer::link, link_delay);
    return true;
}

bool title_input::dispatch() {
    for (const button which : dispatch_order) {
        if (!owner_.common().held(which)) continue;
        if (owner_.common().pressed(which)) on_press(which);
        on_hold(which);
        // The frame is taken even if nothing was armed, so buttons later in the order wait until
        // this one is let go.
        return true;
    }
    return false;
}

bool title_input::take_naming_input(pointer_zone under_pointer) {
    const rt::input_snapshot& devices = owner_.world().input();
    // Key and character are stored only once the handler is armed, so a key typed while it refuses
    // does not overwrite the last one.
    if (devices.keyboard.any_pressed() && handlers.arm(title_timer::typed_key)) {
        temp_key = devices.keyboard.last_key();
        temp_char = devices.keyboard.typed();
        return true;
    }

    const bool clicked = under_pointer == pointer_zone::keyboard && devices.pointers[0].button.pressed();
    if (!clicked || !handlers.arm(title_timer::grid_cell)) return false;
    const rt::vec2 within = pointer_in_view(owner_) - rt::vec2{naming_grid.left, naming_grid.top};
    // A click at view position (130, 240) lies (90, 116) into the grid; 90 / 40 = 2.25 and 116 /
    // 52 = 2.23 give column 2, row 2.
    screens_.move_naming_cursor(rt::to_int(within.x / naming_cell.x), rt::to_int(within.y / naming_cell.y));
    return true;
}

void title_input::on_press(button which) {
    const bool naming = screens_.screen() == startup_screen::naming;
    switch (which) {
    case button::start: handlers.arm(title_timer::confirm); break;
    // On the naming screen a goes to the grid cell, which leaves start as the button that
    // confirms.
    case button::a: handlers.arm(naming ? title_timer::grid_cell : title_timer::confirm); break;
    case button::select:
    case button::b: handlers.arm(title_timer::back); break;
    case button::up: handlers.arm(title_timer::up); break;
    case button::down: handlers.arm(title_timer::down); break;
    case button::left: handlers.arm(title_timer::left); break;
    case button::right: handlers.arm(title_timer::right); break;
    case button::x:
        if (naming) screens_.erase_letter();
        break;
    case button::y:
        if (naming) screens_.finish_name();
        break;
    }
}

void title_input::on_hold(button which) {
    if (which == button::up) screens_.scroll_credits(-credits_step);
    if (which == button::down) screens_.scroll_credits(credits_step);
    if (which == button::right && screens_.screen() == startup_screen::file_select) hold_deletion();
}

void title_input::hold_deletion() {
    // A deletion starts only with a fresh press; right held over from another screen does nothing
    // while the count is 0.
    const bool under_way = owner_.common().pressed(button::right) || file_deletion > 0;
    if (!under_way || !screens_.cursor_slot_used()) return;
    // Steps of 10 reach 640 in 64 frames, and the next frame opens the prompt.
    if (file_deletion < deletion_full) {
        file_deletion += deletion_step;
    } else {
        owner_.play_sound(snd::ms_gui_clickon);
        screens_.open_delete_prompt();
    }
}

} // namespace nilo
