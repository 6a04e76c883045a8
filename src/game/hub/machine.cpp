/*
 * Runs a visit to a bedroom machine from the completed hold to the dreamer's release. `on_action`
 * freezes the dreamer and opens the panel, `on_step` fades it, and `on_begin_step` reads the
 * buttons once it is fully up. Directions work through timers that call the derived class's
 * `step`. A decision goes through `close`, whose timer fires twice: first to let the panel sink,
 * then to free the dreamer.
 */
#include "game/hub/machine.h"

#include "game/input/key_glyph.h"
#include "game/presentation/outlined_text.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/fonts.h"
#include "ids/sounds.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr int fade_frames = 20;
constexpr double fade_step = 1.0 / fade_frames;
constexpr double panel_rise = 100;
constexpr double usual_panel_width = 640;

/// Writes a row of the legend from left to right.
struct legend_pen {
    static constexpr double glyph_gap = 2;
    static constexpr double word_gap = 24;
    static constexpr double row_height = 34;
    static constexpr rt::vec2 text_offset{4, -13};

    rt::canvas& target;
    const ui_all_nilo& shell;
    rt::vec2 at;

    void key(button which) {
        // The glyph is drawn about its middle, so it is shifted by half its width to start at the
        // pen.
        const key_glyph glyph = glyph_of(shell.data().controls, action_of(which));
        const double width = glyph.width(shell.world().assets());
        draw_key_glyph(target, glyph, at + rt::vec2{width / 2, 0}, shell.prompt_clock());
        at.x += width + glyph_gap;
    }

    void words(std::string_view text) {
        draw_text_outlined(target, at + text_offset, text, palette::dream_blue, 1, {.font = fnt::large_1x});
        at.x += target.text_width(text, fnt::large_1x) + word_gap;
    }
};

} // namespace

void machine::on_create() {
    sprite = row_.sprite;
    image_speed = 0;
    dialog_trigger = false;
    set_reach(row_.reach);
}

void machine::on_action() {
    end_interaction();
    hold_dreamer(true);
    on_open();
    menu_open_ = true;
    // `close` can stop a timer between its two firings and leave `acted_` set, which would swallow
    // the first step of the next visit.
    looks_ = acted_ = {};
}

// One value goes to three flags, so the machine cannot be triggered again until the dreamer is let
// go.
void machine::hold_dreamer(bool held) {
    common().cutscene_active = common().player_paused = interaction_disabled = held;
}

void machine::on_begin_step() {
    // Input waits for the full fade-in, and ends as soon as `close` has armed its timer, though
    // `menu_open_` stays true until that fires.
    if (!menu_open_ || menu_alpha_ < 1 || timers.running(row_.close_timer)) return;
    // Without the focus the buttons keep whatever they read last, and a held one would go on working the
    // panel; the dreamer is held, so nothing pauses the game meanwhile.
    if (!world().input().focused) return;
    const common_record& buttons = common();

    looks_[button::b] = buttons.held(button::b) || buttons.held(button::select);
    if (buttons.pressed(button::select)) return cancel();
    if (buttons.pressed(button::start)) {
        play_sound(snd::ms_gui_clickon);
        menu_showcontrols_ = !menu_showcontrols_;
    }
    // Cancel is looked at before accept, so it wins if both are pressed in one frame. Returning
    // here also keeps the directions from arming the timers that `close` has just stopped.
    if (buttons.pressed(button::b)) return cancel();

    looks_[button::a] = buttons.held(button::a);
    if (buttons.pressed(button::a)) return on_accept();
    for (const machine_handler& each : row_.handlers) read_direction(each);
}

void machine::read_direction(const machine_handler& handler) {
    const bool held = common().held(handler.direction);
    // The look is updated before `may_step` is asked, so a handler read later in the row already
    // sees this one as pressed.
    const bool was_held = std::exchange(looks_[handler.direction], held);
    if (!held) return;
    if (!was_held) on_hold_begins(handler.direction);
    if (timers.idle(handler.timer) && may_step(handler.direction)) timers.arm(handler.timer, 1);
}

void machine::on_timer(int slot) {
    if (slot == row_.close_timer) return advance_closing();
    for (const machine_handler& each : row_.handlers)
        if (each.timer == slot) return fire(each);
    ao_interaction_parent::on_timer(slot);
}

// Firings come in pairs. The first steps and arms the repeat delay; the second only stops the
// timer, so that `read_direction` can arm it afresh if the button is still held. A short tap
// therefore still gives one whole step.
void machine::fire(const machine_handler& handler) {
    bool& acted = acted_[handler.direction];
    acted = !acted;
    if (!acted) return timers.stop(handler.timer);
    step(handler.direction);
    timers.arm(handler.timer, repeat_delay());
}

void machine::click(bool taken) const {
    play_sound(taken ? snd::ms_gui_navigate : snd::ms_gui_clickwrong);
}

void machine::cancel() {
    play_sound(snd::ms_gui_clickoff);
    close();
    on_cancel();
}

void machine::close() {
    for (const machine_handler& each : row_.handlers) timers.stop(each.timer);
    timers.arm(row_.close_timer, menu_delay);
}

void machine::advance_closing() {
    // The first firing comes 15 frames after the decision and starts the sinking; the second comes
    // 20 frames later, the length of the fade, and only then may the dreamer move.
    if (std::exchange(menu_open_, false)) {
        on_sinking();
        timers.arm(row_.close_timer, fade_frames);
    } else {
        hold_dreamer(false);
        timers.stop(row_.close_timer);
        on_released();
    }
}

void machine::on_step() {
    // The clamp makes the fade end on exactly 0 or 1, which the tests in `on_begin_step` and
    // `on_overlay` rely on.
    menu_alpha_ = std::clamp(menu_alpha_ + (menu_open_ ? fade_step : -fade_step), 0.0, 1.0);
}

double machine::panel_left() const {
    return (common().win_width - usual_panel_width * common().game_scale) / 2;
}

void machine::on_overlay(rt::canvas& target) {
    if (menu_alpha_ <= 0) return;
    {
        // The panel is put together in its own pixels on the shared surface; the scope ends that
        // painting before the result is stamped on the window, scaled and faded as one picture.
        const auto painting = target.paint(rt::surface::shared);
        draw_behind_panel(target);
        target.sprite(row_.panel, 0, {}, {.scale = doubled});
        for (const panel_button& each : row_.buttons)
            target.sprite(each.picture, looks_[each.shown] ? 1 : 0, each.at, {.scale = doubled});
        draw_content(target);
        if (menu_showcontrols_) draw_legend(target);
    }
    const double zoom = common().game_scale;
    // In a window 720 high at scale 1, a panel with offset 130 rises from y 230 to 130 as it fades
    // in.
    const double top = common().win_height / 2 - (panel_rise * menu_alpha_ + row_.panel_offset) * zoom;
    target.stamp(rt::surface::shared, {panel_left(), top}, {.scale = {zoom, zoom}, .alpha = menu_alpha_});
}

void machine::draw_legend(rt::canvas& target) const {
    legend_pen pen{target, shell_of(world()), legend_point()};
    // Only directions that the machine handles get a key.
    for (const button direction : {button::up, button::left, button::down, button::right})
        if (std::ranges::count(row_.handlers, direction, &machine_handler::direction) > 0) pen.key(direction);
    pen.words("- Navigate");

    pen.at = legend_point() + rt::vec2{0, legend_pen::row_height};
    pen.key(button::a);
    pen.words("- Select");
    pen.key(button::b);
    pen.words("- Cancel");
}

} // namespace nilo
