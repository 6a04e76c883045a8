/*
 * Types queued messages letter by letter, holds them, then fades them out. The typing timer drives
 * type_next, which arms the hold timer once every line is done; that timer sets fade_, and on_step
 * fades and destroys the banner. Only the banner that the world lists first types, and the others
 * ask again every few frames. Pauses, transitions and scoring hide the banner and hold its timers.
 */
#include "game/presentation/rankup_banner.h"

#include "game/presentation/play_screen.h"
#include "ids/fonts.h"
#include "ids/sounds.h"

namespace nilo {
namespace {

constexpr int letter_frames = 4;
constexpr int line_frames = 20;
constexpr int hold_frames = 60;
constexpr double fade_step = 0.01;
constexpr double rise_from_bottom = 59;

} // namespace

ui_gui_rankuptext& show_rankup(rt::world& world, rankup_lines lines) {
    auto& shown = world.create<ui_gui_rankuptext>(banner::usual_place, banner::usual_depth);
    shown.rankup_text = std::move(lines);
    return shown;
}

ui_gui_rankuptext& show_rankup(rt::world& world, rankup_lines lines, rt::sound_id sound) {
    ui_gui_rankuptext& shown = show_rankup(world, std::move(lines));
    // Takes effect because the sound is first played by type_next, some frames after creation.
    shown.text_sfx = sound;
    return shown;
}

void ui_gui_rankuptext::on_create() {
    text_sfx = snd::se_all_levelup;
    has_turn_ = first_in_queue();
    start_over();
}

void ui_gui_rankuptext::on_timer(int fired) {
    if (fired == hold) {
        fade_ = true;
    } else if (has_turn_) {
        type_next();
    } else {
        // A fading banner keeps its turn until it is destroyed; the next one then notices within 4
        // frames.
        has_turn_ = first_in_queue();
        timers.arm(typing, letter_frames);
    }
}

void ui_gui_rankuptext::on_step() {
    if (put_off()) {
        // Gives back the frame that the next countdown will take.
        for (const slot held : {typing, hold})
            if (timers[held] > 1) ++timers[held];
    } else if (fade_ && text_alpha_ > 0) {
        text_alpha_ -= fade_step;
    } else if (fade_) {
        destroy();
    }
}

void ui_gui_rankuptext::on_overlay_end(rt::canvas& target) {
    static constexpr layout shape{
        .box = {.left = 24, .right = 616}, .font = fnt::large_1x, .text_corner = {25, 9}};
    if (put_off()) return;
    const double top = common().win_height - rise_from_bottom * common().game_scale;
    draw_strip(target, {centred_strip(), top}, shape, current_anim_, text_alpha_);
}

void ui_gui_rankuptext::on_room_end() {
    persistent = follows_player(*this);
    const bool interrupted = common().transition_active || common().scoring_active;
    // Without an interruption the banner carries on where it was. After one, a message not yet
    // fading is typed again from its first letter, while a fading one is dropped.
    if (!persistent || !interrupted) return;
    if (fade_)
        destroy();
    else
        start_over();
}

void ui_gui_rankuptext::start_over() {
    typed_ = {};
    current_anim_.clear();
    timers.arm(typing, letter_frames);
    timers.stop(hold);
}

void ui_gui_rankuptext::type_next() {
    // An empty current_anim_ means that no letter has been typed yet, so the sound starts once per
    // run and isn't doubled if it is already playing.
    if (current_anim_.empty() && !world().sound().is_playing(text_sfx))
        game().play_sound(text_sfx, rt::sound_category::effect);

    for (std::size_t line = 0; line < rankup_text.size(); ++line) {
        const std::string& text = rankup_text[line];
        // Finished and empty lines are both skipped here, so unused lines cost no time.
        if (typed_[line] >= text.size()) continue;
        current_anim_ = text.substr(0, ++typed_[line]);
        // Counts the slots of the array, not the filled lines: a single message in the first slot
        // still waits 20 frames, and then the 60 of the hold.
        const bool pauses = typed_[line] == text.size() && line + 1 < rankup_text.size();
        timers.arm(typing, pauses ? line_frames : letter_frames);
        return;
    }
    timers.arm(hold, hold_frames);
}

bool ui_gui_rankuptext::first_in_queue() const {
    return world().first<ui_gui_rankuptext>() == this;
}

bool ui_gui_rankuptext::put_off() const {
    return common().game_paused || common().transition_active || common().scoring_active;
}

} // namespace nilo
