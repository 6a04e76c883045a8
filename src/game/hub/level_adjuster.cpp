/*
 * Lets the dreamer step the dream difficulty up or down on a panel that the `machine` base opens,
 * drives and closes. Each step takes effect at once, in the player's stats and in the common
 * record, so the digits and the info lines follow it while the panel is up. Accepting keeps the
 * value, cancelling puts back the one noted at the opening, and in both cases the enemies are
 * rescaled when the panel starts to sink.
 */
#include "game/hub/level_adjuster.h"

#include "game/core/enemy_scaling.h"
#include "game/hub/panel_text.h"
#include "game/player/hurt.h"
#include "ids/art_bed_machines.h"
#include "ids/art_bed_panels.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <fmt/format.h>

namespace nilo {
namespace {

constexpr auto handlers = std::to_array<machine_handler>({{button::left, 0}, {button::right, 1}});

constexpr auto buttons = std::to_array<panel_button>({
    {button::left, spr::fg_gui_leveladjuster_decrease, {122, 210}},
    {button::right, spr::fg_gui_leveladjuster_increase, {322, 210}},
    {button::b, spr::fg_gui_leveladjuster_cancel, {186, 288}},
    {button::a, spr::fg_gui_leveladjuster_accept, {258, 288}},
});

// The base keeps a reference to this row, and the row only views the two arrays above, so they
// must outlive the machine. The close timer must differ from the handlers' timers 0 and 1, as one
// `on_timer` tells them apart by number.
constexpr machine_row adjuster{.sprite = spr::ao_bed_leveladjuster,
                               .reach = {-32, 39, -35, 34},
                               .close_timer = 2,
                               .handlers = handlers,
                               .panel = spr::fg_gui_leveladjuster_menu,
                               .panel_offset = 130,
                               .buttons = buttons,
                               .legend = {112, 367}};

constexpr int top_difficulty = 100;

constexpr rt::vec2 face_digits{13, -4}; ///< From the machine's own place.
constexpr rt::vec2 units_cell{266, 210};
constexpr double cell_pitch = 44;
constexpr rt::vec2 tip_label_at{140, 127};
constexpr rt::vec2 tip_at{178, 127};
constexpr rt::vec2 heading_at{448, 170};
constexpr rt::vec2 info_at{526, 206};
constexpr double info_row = 26;

std::string percent(double fraction) {
    constexpr double whole = 100;
    return std::to_string(rt::round_to_int(whole * fraction)) + "%";
}

} // namespace

ao_bed_leveladjuster::ao_bed_leveladjuster() : machine(adjuster) {}

void ao_bed_leveladjuster::on_create() {
    machine::on_create();
    // The flag also silences the prompt and the digits in `on_draw`.
    out_of_order_ = stats().difficulty_nightmare && data().progress.beat_stage[story_zone::all] == 0;
    interaction_disabled = out_of_order_;
    image_index = out_of_order_ ? 1 : 0;
}

// With both directions held neither starts a new step. If both go down in the same frame, left is
// read first, while right still looks released, and left alone steps.
bool ao_bed_leveladjuster::may_step(button direction) const {
    return !looks_pressed(direction == button::left ? button::right : button::left);
}

void ao_bed_leveladjuster::step(button direction) {
    const int now = stats().difficulty_tracked;
    const bool upward = direction == button::right;
    // The unlocked difficulty itself can be chosen: with 7 unlocked, 6 steps to 7 and the next
    // step is refused. The range is 0 to 100 even if more is unlocked.
    const bool possible = upward ? now < std::min(stats().difficulty_unlocked, top_difficulty) : now > 0;
    click(possible);
    // A hold speeds up: the delay starts at 15, is 14 after the first step, and falls by one a
    // step down to 1. A refused step puts it back to 15.
    move_speed_ = possible ? std::max(move_speed_ - 1, 1) : menu_delay;
    if (possible) choose(now + (upward ? 1 : -1));
}

void ao_bed_leveladjuster::choose(int difficulty) {
    // Both copies must change together: `step` and `on_open` read the tracked one, the drawing
    // reads the common one.
    stats().difficulty_tracked = common().enemy_difficulty = difficulty;
}

void ao_bed_leveladjuster::on_accept() {
    play_sound(snd::ms_gui_clickon);
    close();
    saves().save_player();
}

void ao_bed_leveladjuster::on_cancel() {
    choose(difficulty_);
    saves().save_player();
}

void ao_bed_leveladjuster::on_sinking() {
    scale_enemies(data());
    saves().save_player();
}

void ao_bed_leveladjuster::on_draw(rt::canvas& target) {
    draw_self(target);
    if (out_of_order_) return;
    const panel_writer face{target, fnt::small_1x};
    face.right(position() + face_digits, std::to_string(common().enemy_difficulty));
    draw_prompt(target);
}

void ao_bed_leveladjuster::draw_content(rt::canvas& target) const {
    const int difficulty = common().enemy_difficulty;
    const std::string digits = std::to_string(difficulty);
    rt::vec2 cell = units_cell;
    // Digits go from the units leftwards, one cell each: 100 fills x 266, 222 and 178. The
    // picture's frame is the digit's value.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, cell.x -= cell_pitch)
        target.sprite(spr::fg_gui_leveladjuster_display, *digit - '0', cell, {.scale = doubled});

    const panel_writer small{target, fnt::small_1x};
    small.left(tip_label_at, "TIP:");
    small.left(tip_at, "WIN WITH THE HIGHEST MOD TO UNLOCK THE NEXT");
    small.centre(heading_at, "DREAM DIFFICULTY INFO:");

    const double reward = reward_at(difficulty);
    rt::vec2 at = info_at;
    for (const std::string& line : {"HP MAX DMG: " + percent(hit_severity(difficulty)),
                                    "ENEMY GROWTH: " + percent(growth_at(difficulty)),
                                    fmt::format("STAR VALUE: {:.1f}", reward + equipment().bonus_starvalue),
                                    "XP RATE: " + percent(reward + equipment().bonus_xpgain)}) {
        small.right(at, line);
        at.y += info_row;
    }
}

} // namespace nilo
