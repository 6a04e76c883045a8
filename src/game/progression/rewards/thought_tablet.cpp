/*
 * Runs the prize at the end of a won dream. The tablet follows the dreamer sideways while it
 * sinks, with a widening beam and fireworks on timers of their own. It is taken either by touch,
 * after which it fades before the dream ends, or by a room transition, which ends the dream at
 * once. `collected_` keeps it from being taken twice, and `cutscene_active` from ending the dream
 * twice.
 */
#include "game/progression/rewards/thought_tablet.h"

#include "game/player/player.h"
#include "game/presentation/explosions.h"
#include "game/presentation/rankup_banner.h"
#include "game/run/run_shell.h"
#include "ids/art_pickups.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr int tablet_depth = 600;
constexpr double starting_height = 550;
// From 550 above to 32 below a dreamer who stands still is 582 pixels, or 194 frames.
constexpr double sinking_speed = 3;
constexpr double resting_depth = 32; // Below the dreamer's origin.
constexpr double fade_step = 0.05;
constexpr int frames_per_widening = 2;

constexpr int firework_depth = 800;
constexpr int frames_between_fireworks = 30;
constexpr int firework_distance = 300;
constexpr int firework_spread = 200;

/// A thought's name on the banner; a long one starts on the first line.
struct quoted_name {
    std::string_view on_first_line;
    std::string_view on_second_line;
};
constexpr by_enum<thought, quoted_name> quoted_names{{{
    {}, // Known from the start.
    {"", "``Satellite star!''"},
    {"", "``Star splitter!''"},
    {"", "``Supernova star''"},
    {"``You're ", "not real!''"},
    {"", "``Shooting star!''"},
    {"", "``Meteor storm!''"},
    {"``I know ", "your weakness!''"},
    {"", "``Elemental eclipse!''"},
    {"", "``Cosmic beam!''"},
    {"``Aerial ", "acrobatics!''"},
}}};

// The frame must be one that teaches. Frame 4 gives "``You're " at the end of the first line and
// "not real!''" at the start of the second.
rankup_lines congratulation(double frame) {
    const quoted_name& name = quoted_names[static_cast<thought>(rt::to_int(frame))];
    return {"Congratulations! You've learned how to cast the thought: " + std::string(name.on_first_line),
            std::string(name.on_second_line) + " Equip this power through the Pause Menu."};
}

} // namespace

void send_thought_tablet(game& played, bool first_win) {
    const pc_all_nilo* player = player_of(played.world());
    if (!player) return;
    auto& tablet =
        played.world().create<ao_all_thoughttablet>({player->x, player->y - starting_height}, tablet_depth);
    // With 3 thoughts learned the tablet shows frame 4. Once there is nothing left to learn the
    // cap gives the blank frame, which a later win keeps from `on_create`.
    if (first_win)
        tablet.image_index = std::min(played.data.stats.player_maxspell + 1, ao_all_thoughttablet::blank);
}

void ao_all_thoughttablet::on_create() {
    sprite = spr::ao_all_thoughttablet;
    image_index = blank;
    image_speed = 0;
    timers.arm(widening, frames_per_widening);
    // The left side starts after 15 frames and the right after 30; as both repeat every 30, the
    // sides take turns.
    timers.arm(left_firework, frames_between_fireworks / 2);
    timers.arm(right_firework, frames_between_fireworks);
    collide_with<pc_all_nilo>([this](pc_all_nilo& /*player*/) {
        if (!collected_) take_by_touch();
    });
}

void ao_all_thoughttablet::on_timer(int slot) {
    if (slot != widening) return celebrate(slot);
    if (beam_.full()) return;
    beam_.widen(1);
    timers.arm(widening, frames_per_widening);
}

void ao_all_thoughttablet::celebrate(int slot) {
    const pc_all_nilo* player = player_of(world());
    // Returning without arming the timer ends the fireworks on this side for good.
    if (!player || !common().dreamer_saved()) return;
    const auto roll = [this] { return random().integer(0, firework_spread); };
    // This lands 100 to 300 pixels to the side. The height is the difference of two rolls, from
    // -200 to 200, so bursts near the dreamer's level are the likeliest.
    const double across = (slot == left_firework ? -1 : 1) * (firework_distance - roll());
    const double down = roll();
    set_off_firework(world(), player->position() + rt::vec2{across, down - roll()}, firework_depth);
    timers.arm(slot, frames_between_fireworks);
}

void ao_all_thoughttablet::on_step() {
    if (const pc_all_nilo* player = player_of(world())) {
        x = player->x;
        if (y < player->y + resting_depth) y += sinking_speed;
    }
    // After a touch the tablet fades for about 20 frames before it ends the dream. `end_dream`
    // clears `cutscene_active`, so the last branch runs once, and not at all after a transition,
    // which has already called it.
    if (!collected_) {
        if (common().transition_active) take_by_transition();
    } else if (alpha > 0) {
        alpha -= fade_step;
    } else if (common().cutscene_active) {
        end_dream();
    }
}

void ao_all_thoughttablet::take_by_touch() {
    // Set before anything else, since the touch can repeat in the frames that follow.
    collected_ = true;
    play_sound(snd::se_all_rankup);
    if (!teaches()) return;
    teach();
    show_rankup(world(), congratulation(image_index), snd::se_all_rankup).wait_for_next_room();
}

// The boss is beaten, so whatever else takes the dreamer away now counts as the victory.
void ao_all_thoughttablet::take_by_transition() {
    collected_ = true;
    end_dream();
    if (!teaches()) return;
    play_sound(snd::se_all_rankup);
    teach();
    show_rankup(world(), congratulation(image_index));
}

void ao_all_thoughttablet::teach() const {
    // One more thought is exactly the one on the frame, because the tablet was sent with the frame
    // after the last thought learned.
    ++stats().player_maxspell;
    saves().save_player();
}

void ao_all_thoughttablet::end_dream() const {
    common().cutscene_active = false;
    if (run_shell* shell = find_run_shell(world())) shell->request_teleport(teleport_target::game_victory);
}

void ao_all_thoughttablet::on_draw(rt::canvas& target) {
    // The beam is drawn first, so it lies behind the tablet.
    beam_.draw(target, common(), x);
    draw_self(target);
}

} // namespace nilo
