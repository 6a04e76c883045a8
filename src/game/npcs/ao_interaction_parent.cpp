/*
 * Lets the player use or talk to one thing at a time. In its end-step a member tests whether the
 * player is within its reach box and it is the nearest one; the chosen member registers in the run
 * shell's shared interaction record, while another fades its hint and gives up a registration of
 * its own. The shell's interact timer measures the hold, and the drawing reads that timer and the
 * record. A use without a conversation arrives through the member's own action timer.
 */
#include "game/npcs/ao_interaction_parent.h"

#include "game/input/play_input.h"
#include "game/npcs/prompt.h"
#include "game/player/player.h"
#include "game/run/run_shell.h"
#include "ids/art_portraits.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int usual_depth = 200;
// Widens the reach box at its sides only: the default offsets -13 and 12 accept a player from 61
// left to 60 right of the position, ends included.
constexpr double side_reach = 48;
constexpr double hint_fade = 0.04;

constexpr double blink_speed = 1.0 / 6;
constexpr double blink_change = 6;
constexpr double blink_period = 15;

} // namespace

ao_interaction_parent::ao_interaction_parent() : portrait_file(spr::dp_all_conscience) {}

ao_interaction_parent::ao_interaction_parent(const rt::kind& own_kind)
    : actor(own_kind), portrait_file(spr::dp_all_conscience) {}

void ao_interaction_parent::on_create() {
    depth = usual_depth;
}

void ao_interaction_parent::set_reach(const tile_box& box) {
    left_bb = box.left_bb;
    right_bb = box.right_bb;
    top_bb = box.top_bb;
    bottom_bb = box.bottom_bb;
}

void ao_interaction_parent::on_timer(int slot) {
    if (slot != action_timer) return;
    // A pause taken in the frame that the hold was completed freezes the room before the action: it waits for
    // the room to be played again, as the hold itself does, so that no machine opens over a paused game.
    if (common().game_paused) {
        timers.arm(action_timer, 1);
        return;
    }
    // The iris closing over the dreamer, a defeat in the frame after the hold, takes him away: nothing is
    // used, so that no bed, machine or steed acts over the teleport that is under way.
    if (run_shell_of(world()).iris_closing()) return end_interaction();
    on_action();
}

void ao_interaction_parent::on_end_step() {
    // Returns before the record is touched, so a registration outlasts the conversation's frames
    // and talk_is_ending() can still compare it.
    if (!available()) {
        key_alpha = 0;
        return;
    }
    const interaction_state& link = run_shell_of(world()).interaction;
    if (is_chosen()) {
        if (link.target_inst != link.interaction_id) enrol();
        key_alpha = std::min(key_alpha + hint_fade, 1.0);
    } else {
        key_alpha = std::max(key_alpha - hint_fade, 0.0);
        if (link.interaction_id == id()) withdraw();
    }
}

bool ao_interaction_parent::available() const {
    return !common().dialog_active && !common().transition_active && !interaction_disabled;
}

bool ao_interaction_parent::is_chosen() const {
    const rt::instance* player = player_of(world());
    if (!player) return false;
    const bool in_reach = player->x >= x + left_bb - side_reach && player->x <= x + right_bb + side_reach &&
                          player->y >= y + top_bb && player->y <= y + bottom_bb;
    // Boxes may overlap, so being in reach is not enough: the nearest member alone is chosen, and
    // two do not take the record from each other.
    return in_reach && world().nearest<ao_interaction_parent>(player->position()) == this;
}

void ao_interaction_parent::enrol() const {
    interaction_state& link = run_shell_of(world()).interaction;
    link.interaction_id = id();
    link.interaction_dialog = dialog_trigger;
    link.dialog_target = portrait_file;
    link.dialog_text = dialog_file;
}

void ao_interaction_parent::withdraw() const {
    run_shell& shell = run_shell_of(world());
    // The guard also protects open_conversation(), which arms 1 while the player may stand outside
    // the reach box.
    if (shell.timers[play_timer::interact] == 1) return; // As good as complete.
    interaction_state& link = shell.interaction;
    if (link.target_inst == id()) link.target_inst = rt::instance_id::none;
    link.interaction_id = rt::instance_id::none;
    link.interaction_dialog = false;
    link.dialog_target = {};
    link.dialog_text.reset();
    shell.timers.stop(play_timer::interact);
}

void ao_interaction_parent::open_conversation() {
    key_alpha = 0;
    enrol();
    run_shell& shell = run_shell_of(world());
    shell.interaction.target_inst = id();
    shell.interaction.act_interacttalk = false; // No hold, so nothing calls it off.
    shell.timers.arm(play_timer::interact, 1);
}

bool ao_interaction_parent::forced_conversation() {
    // Also lifts the pause in the first call after the transition, so a caller must go on calling
    // until it gets true.
    common().player_paused = common().transition_active;
    if (common().transition_active) return false;
    open_conversation();
    return true;
}

bool ao_interaction_parent::talk_is_ending() const {
    const run_shell& shell = run_shell_of(world());
    return shell.talk_ending() && shell.interaction.interaction_id == id();
}

// Unlike withdraw(), it asks neither who is registered nor how far the hold has come.
void ao_interaction_parent::end_interaction() {
    key_alpha = 0;
    run_shell_of(world()).interaction.release();
}

// The counter starts at -1, so the first spell of picture 1 lasts six frames longer than later
// ones. After that it runs from 0 to 15 in steps of 1/6: about 36 frames of picture 1, then about
// 54 of picture 0.
void ao_interaction_parent::blink() {
    anim_index_ = anim_index_ < blink_period ? anim_index_ + blink_speed : 0;
    image_index = anim_index_ < blink_change ? 1 : 0;
}

void ao_interaction_parent::on_draw(rt::canvas& target) {
    draw_self(target);
    draw_prompt(target);
}

void ao_interaction_parent::draw_prompt(rt::canvas& target) const {
    draw_hold_bar(target, {x, y + top_bb});
    draw_key_hint(target, {x, y + top_bb});
}

void ao_interaction_parent::draw_hold_bar(rt::canvas& target, rt::vec2 top) const {
    const run_shell& shell = run_shell_of(world());
    // A conversation opened without a hold clears act_interacttalk, so it shows no bar.
    const bool holding = shell.interaction.interaction_id == id() && shell.interaction.act_interacttalk;
    if (!available() || !holding || shell.timers.idle(play_timer::interact)) return;
    draw_prompt_bar(target, top, shell.timers[play_timer::interact]);
}

void ao_interaction_parent::draw_key_hint(rt::canvas& target, rt::vec2 top) const {
    if (available() && key_alpha > 0) draw_prompt_key(target, game(), top, action::interacttalk, key_alpha);
}

} // namespace nilo
