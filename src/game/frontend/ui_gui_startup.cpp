/*
 * Runs the title screen by passing the engine's events on to the menus it builds when created.
 * Timers armed at that moment put off the filtering, the touch pad's layout and the music, and the
 * layout timer doubles as the switch between a blank window and the title's image, bars and
 * captions. The timer event also looks for a chosen slot and then swaps this actor for the shell.
 */
#include "game/frontend/ui_gui_startup.h"

#include "game/frontend/boot.h"
#include "game/input/bindings.h"
#include "game/input/title_window.h"
#include "game/presentation/music_box.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_interface.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/host.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr int filtering_delay = 5, layout_delay = 10, music_delay = 10;
constexpr double prompt_speed = 0.5;
constexpr int shell_depth = 1;
constexpr std::string_view title_textures = "title";

bool is_phone(rt::system_kind system) {
    return system == rt::system_kind::android || system == rt::system_kind::ios;
}

} // namespace

void ui_gui_startup::on_create() {
    // The records boot as an argument, so they are ready before the menus are constructed. This
    // comes first because the other events use `menus_` without testing it.
    menus_.emplace(*this, add_particle_system(depth - 1), boot_records(game()));
    timers.arm(title_timer::filtering, filtering_delay);
    timers.arm(title_timer::layout, layout_delay);
    timers.arm(title_timer::music, music_delay);

    play(spr::ui_gui_prompt_clock);
    image_speed = prompt_speed;
    world().canvas().set_font(fnt::small_1x);
    world().canvas().prefetch_textures(title_textures);
    if (is_phone(world().host().system())) world().host().take_over_screen();
    music_box(world());
}

void ui_gui_startup::on_room_start() {
    world().camera() = {.size = title_view_size, .border = title_view_size * 0.5};
}

void ui_gui_startup::on_pads_changed() {
    choose_connected_pad(game());
}

void ui_gui_startup::on_input() {
    menus_->read_input();
}

void ui_gui_startup::on_timer(int fired) {
    switch (fired) {
    case title_timer::filtering: world().canvas().set_filtering(data().window.win_interpolation); break;
    case title_timer::layout: prepare_touch_pad(game()); break;
    case title_timer::music: play_music(world(), snd::bm_gui_title); break;
    default: menus_->on_timer(static_cast<title_timer::slot>(fired));
    }
    // Asked only here, after whichever timer fired: a slot chosen in the menus takes effect at a
    // timer event, not in the input or step event.
    if (menus_->slot_chosen()) hand_over();
}

void ui_gui_startup::hand_over() {
    world().create<ui_all_nilo>(position(), shell_depth);
    destroy();
}

void ui_gui_startup::on_step() {
    // Rounding first keeps the count whole: 7.4 becomes 7, then 8.
    common().paused_frame = rt::round(common().paused_frame) + 1;
    menus_->step();
}

void ui_gui_startup::on_draw(rt::canvas& target) {
    menus_->draw(target);
}

void ui_gui_startup::on_draw_end(rt::canvas& target) {
    menus_->draw_foreground(target);
}

void ui_gui_startup::on_post_draw(rt::canvas& target) {
    if (window_ready()) draw_title_image(target, common());
}

void ui_gui_startup::on_overlay_begin(rt::canvas& target) {
    if (window_ready())
        draw_title_bars(target, common());
    else
        draw_blank_window(target, common());
}

void ui_gui_startup::on_overlay(rt::canvas& target) {
    if (!window_ready()) return;
    menus_->draw_caption(target);
    draw_title_chrome(target, game(), menus_->switching());
}

void ui_gui_startup::on_clean_up() {
    // Gives back what `on_create` prefetched under the same name.
    world().canvas().flush_textures(title_textures);
}

} // namespace nilo
