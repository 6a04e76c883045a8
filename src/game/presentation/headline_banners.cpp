/*
 * Shows three banners whose opacity moves by one fade_step per frame. The warning is driven by its
 * timers, while the zone title and the arena counter work out their state in on_step and only draw
 * in the overlay events. All read the shared record for transitions, zoom or the current dream.
 * The arena counter also gives way while any warning exists, so the two are linked through the
 * world's instance count.
 */
#include "game/presentation/headline_banners.h"

#include "game/presentation/play_screen.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double fade_step = 0.02;
/// Opacity counts on past 1 and back, which is how long a headline stands.
constexpr double peak_alpha = 2;
constexpr int warning_frames = 200;

// From the top of the window, in view pixels.
constexpr double upper_row = 40;
constexpr double warning_row = 92;
constexpr double row_under_boss_bar = 91;

// Changes only ASCII letters; other bytes, such as those of accented letters in UTF-8, pass
// through unchanged.
std::string in_capitals(std::string text) {
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

} // namespace

void show_warning(rt::world& world, std::string text) {
    world.create<ui_gui_warningtext>(banner::usual_place, banner::usual_depth).warning_text = std::move(text);
}

void show_zone_title(rt::world& world) {
    if (world.count<ui_gui_zonetitletext>() == 0) world.create<ui_gui_zonetitletext>(banner::usual_place, 0);
}

void show_arena_counter(rt::world& world) {
    world.create<ui_gui_arenatext>(banner::usual_place, banner::usual_depth);
}

void ui_gui_warningtext::on_create() {
    timers.arm(fading, 1);
    timers.arm(life, warning_frames);
}

void ui_gui_warningtext::on_timer(int fired) {
    if (fired == life) {
        destroy();
    } else if (rising_ || warning_alpha_ > 0) {
        // Once the peak is reached, rising_ turns false for good and this same tick already
        // subtracts. About 100 ticks up to 2 and 100 down to 0 fill the 200 frames of
        // warning_frames, so a change to fade_step or peak_alpha needs a new life as well.
        rising_ = rising_ && warning_alpha_ < peak_alpha;
        warning_alpha_ += rising_ ? fade_step : -fade_step;
        timers.arm(fading, 1);
    }
}

void ui_gui_warningtext::on_overlay(rt::canvas& target) {
    draw_headline(target, warning_row, warning_text, warning_alpha_);
}

void ui_gui_zonetitletext::on_create() {
    title_text_ = in_capitals(common().dream_current);
}

void ui_gui_zonetitletext::on_step() {
    // The name is compared in capitals on every step, so a title carried into another dream swaps
    // its text and rises again from 0.
    if (std::string title = in_capitals(common().dream_current); title != title_text_) {
        title_text_ = std::move(title);
        text_alpha_ = 0;
        fade_ = false;
    }

    const play_screen* screen = play_screen_of(world());
    // While the iris closes the title fades but is not destroyed, even at 0. Clearing fade_ makes
    // it rise to the peak again afterwards, so it is shown in full in the next room.
    if (common().transition_active && screen && screen->iris_closing()) {
        fade_ = false;
        if (text_alpha_ > 0) text_alpha_ -= fade_step;
    } else if (!fade_) {
        // The step that finds the peak only sets fade_; the opacity starts to fall on the next
        // one.
        fade_ = text_alpha_ >= peak_alpha;
        if (!fade_) text_alpha_ += fade_step;
    } else if (text_alpha_ > 0) {
        text_alpha_ -= fade_step;
    } else {
        destroy();
    }
}

void ui_gui_zonetitletext::on_overlay(rt::canvas& target) {
    // The results, a talk or a machine's panel take the top of the screen; the title runs out unseen.
    const common_record& now = common();
    if (now.scoring_active || now.dialog_active || now.cutscene_active) return;
    draw_headline(target, upper_row, title_text_, text_alpha_);
}

void ui_gui_zonetitletext::on_room_end() {
    persistent = follows_player(*this);
}

void ui_gui_arenatext::on_step() {
    // Returning here skips the destroy below, so a counter hidden at 0 survives the transition or
    // warning and fades back in.
    if (common().transition_active || world().count<ui_gui_warningtext>() > 0) {
        text_alpha_ = std::max(text_alpha_ - fade_step, 0.0);
        return;
    }

    const int remaining = count_enemies();
    arena_text_ = std::to_string(remaining) + " REMAINING";
    // fade_ latches: enemies that appear after a count of 0 don't bring the counter back. A
    // counter whose first count is 0 goes in that same step, so the enemies have to exist by then.
    fade_ = fade_ || remaining == 0;
    text_alpha_ = std::min(text_alpha_ + (fade_ ? -fade_step : fade_step), 1.0);
    if (text_alpha_ <= 0) destroy();
}

void ui_gui_arenatext::on_overlay_end(rt::canvas& target) {
    constexpr double right_margin = 20;
    constexpr double text_right = 619;

    // The text ends at 619 whatever its width, and the box grows to the left: a width of 120 gives
    // a left of 499 and a box from 498 to 617.
    const double left = text_right - target.text_width(arena_text_, fnt::large_1x);
    const layout shape{.box = {.left = left - 1, .right = text_right - 2, .top = 4},
                       .font = fnt::large_1x,
                       .text_corner = {left, 13}};
    const play_screen* screen = play_screen_of(world());
    const double top = screen && screen->boss_bar_shown() ? row_under_boss_bar : upper_row;
    const double zoom = common().game_scale;
    draw_strip(target, {common().win_width - (strip_width + right_margin) * zoom, top * zoom}, shape,
               arena_text_, text_alpha_);
}

int ui_gui_arenatext::count_enemies() const {
    // By name, since the enemies are built on these services and not the other way round.
    const rt::kind* large_enemies = world().kinds().find("ao_largeenemy_parent");
    // An unregistered parent kind counts as no enemies, which makes the counter fade out.
    return large_enemies ? world().count(*large_enemies) : 0;
}

} // namespace nilo
