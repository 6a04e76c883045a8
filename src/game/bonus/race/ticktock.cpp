/*
 * Runs the rival's side of a race, mostly from timers that re-arm themselves. The greeting is
 * tried each frame until it takes; then the start line may call start_race, and a frame later the
 * set_off timer puts him on the course. His share of the course is kept in path_progress between
 * rooms, and on_room_start resumes from it. The round is settled by whichever comes first,
 * see_dreamer_finish or the end of the course in on_path_end; the later one finds it settled and
 * leaves the result alone.
 */
#include "game/bonus/race/ticktock.h"

#include "game/bonus/race/race_box.h"
#include "game/input/play_input.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/paths.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

// A bob step is also a tick of the race clock, so another value here would change how fast the
// tenths run.
constexpr int bob_frames = bobbing::frames_per_step;
constexpr int place_frames = 3;
constexpr double box_fade = 0.02;
/// The race rooms' backgrounds loop together, so each room picks up where the last left off.
constexpr double background_loop = 216;
constexpr std::string_view background_layer = "Background_Assets";

// Needs the race rooms' ids to lie in one unbroken run from the first to the last.
bool in_race_room(const rt::world& world) {
    const rt::room_id here = world.room().id();
    return here >= rm::rac_a_00_00 && here <= rm::rac_f_05_00;
}

} // namespace

void ao_rac_ticktock::on_create() {
    talker::on_create();
    pth_all_temp = rt::baked_path(world().assets(), pth::rac_course);
    timers.arm(bob, bob_frames);
    timers.arm(greet, 1);
    timers.arm(place, place_frames);
}

bool ao_rac_ticktock::endless() const {
    const ui_all_nilo* shell = find_shell(world());
    return shell && shell->dwad.endless_mode;
}

bool ao_rac_ticktock::talk_under_way() const {
    const bool talk_due = shell_of(world()).timers.running(play_timer::interact);
    // The greet timer is armed again until forced_conversation returns true, so an idle one means
    // that the greeting has been taken up.
    return common().dialog_active || talk_due || !timers.idle(greet);
}

void ao_rac_ticktock::start_race() {
    timers.arm(bob, bob_frames); // So that the tenths tick in step with the start.
    timers.arm(set_off, 1);
    interaction_disabled = true;
    // The box reads 0 as not started, so the clock begins at 1 and shows 0.1s at once.
    victory_time = 1;
    // Whatever hold was under way on him is dropped.
    ui_all_nilo& shell = shell_of(world());
    shell.interaction.clear();
    shell.interaction.interaction_dialog = false;
    shell.timers.stop(play_timer::interact);
    play_sound(snd::se_all_rankup);
    play_music(world(), snd::bm_rac_running);
}

void ao_rac_ticktock::run_course(double from) {
    follow(pth_all_temp, move_speed, rt::path_origin::room, from);
}

// Laid from where he stands and not in room positions, so this path needs no shift at a gate,
// unlike the course.
void ao_rac_ticktock::run_out(double from) {
    follow(rt::baked_path(world().assets(), pth::rac_deceleration), move_speed, rt::path_origin::follower,
           from);
}

void ao_rac_ticktock::see_dreamer_finish() {
    if (ending.settled()) return;
    ending.settle(*this, round_result::won);
    play_music(world(), snd::bm_rac_level);
    round_end::count_win(*this, bonus_game::rac);
    progress_record& progress = data().progress;
    const bool record = victory_time < progress.record_ractime;
    if (record) progress.record_ractime = victory_time;
    // Outside an endless run count_win has raised the win count, which must be saved even when the
    // time is no record.
    if (record || !endless()) saves().save_player();
}

void ao_rac_ticktock::follow_through_gate(rt::vec2 shift) {
    if (racing) {
        // He takes up the course again when the next room starts, in its positions.
        path_progress = path_position();
        // The shifts add up in this one copy of the course: after two gates it has moved by both.
        pth_all_temp.shift(shift);
        stop_path();
        return;
    }
    // Done with the course, he still keeps his place in the level, also while he runs out.
    const bool running_out = on_path();
    // Read before he is moved, so that a run-out 0.4 done goes on at 0.4 and not from its
    // beginning.
    const double share = path_position();
    carry(shift);
    if (running_out) run_out(share);
}

void ao_rac_ticktock::on_timer(int fired) {
    switch (fired) {
    case bob:
        bob_.step(y_offset, 0);
        if (racing && !ending.settled()) ++victory_time;
        timers.arm(bob, bob_frames);
        break;
    case set_off:
        run_course(0);
        racing = true;
        timers.arm(place, 1);
        break;
    case greet:
        if (!forced_conversation()) timers.arm(greet, 1);
        break;
    case banner: ending.animate(*this); break;
    case leave: round_end::leave(*this, endless()); break;
    case place:
        // Once the round is settled the timer isn't armed again, and the place in the box stays as
        // it last was.
        if (ending.settled()) break;
        if (const pc_all_nilo* player = player_of(world())) text_winning = x <= player->x;
        timers.arm(place, place_frames);
        break;
    default: talker::on_timer(fired);
    }
}

// At 0.02 a frame the box takes about 50 frames to fade fully in or out. During a talk its alpha
// stands still.
void ao_rac_ticktock::on_step() {
    talker::on_step();
    if (talk_under_way()) return;
    if (common().transition_active)
        text_alpha = std::max(text_alpha - box_fade, 0.0);
    else if (text_alpha < 1)
        text_alpha += box_fade;
}

// Reached at the end of the course and again at the end of the run-out. Only the first time is
// `racing` set, which keeps him from running out twice.
void ao_rac_ticktock::on_path_end() {
    if (racing) {
        run_out(0);
        racing = false;
    }
    if (ending.settled()) return;
    // Shown as 54.0s, whatever the bob timer had counted by then.
    victory_time = time_of_his_win;
    ending.settle(*this, round_result::lost);
    play_music(world(), snd::bm_rac_level);
}

void ao_rac_ticktock::on_room_end() {
    // With neither a pause nor a transition under way he stays persistent, and path_progress keeps
    // what follow_through_gate stored.
    if (!find_shell(world()) || !(common().game_paused || common().transition_active)) return;
    if (racing) path_progress = path_position();
    // Paused, he waits in the frozen room; in a transition he ends with it.
    persistent = false;
}

void ao_rac_ticktock::on_room_start() {
    persistent = true;
    // Gameplay frame 500, for example, puts each sequence at 500 - 2 * 216 = 68.
    if (rt::room::scenery* backdrop = world().room().layer(background_layer))
        for (rt::room::sequence& each : backdrop->sequences())
            each.set_play_position(rt::mod(common().gameplay_frame, background_loop));
    if (!racing || !in_race_room(world())) return;
    run_course(path_progress);
    timers.arm(place, place_frames);
}

void ao_rac_ticktock::on_draw(rt::canvas& target) {
    const rt::vec2 at{x, y + y_offset};
    target.sprite(spr::ao_rac_ticktock_face, image_index, at);
    target.sprite(spr::ao_rac_ticktock_arm, image_index, at);
    target.sprite(spr::ao_rac_ticktock_arm, image_index, at, {.scale = {-1, 1}});
    target.sprite(spr::ao_rac_ticktock_nose, 0, at);
    draw_hold_bar(target, {x, y + top_bb + y_offset});
    draw_key_hint(target, {x, y + top_bb + y_offset});
}

void ao_rac_ticktock::on_draw_end(rt::canvas& target) {
    ending.draw_orbit(target, *this);
}

void ao_rac_ticktock::on_overlay_end(rt::canvas& target) {
    draw_race_box(target, common(),
                  {.first = text_winning,
                   .best = rt::to_int(data().progress.record_ractime),
                   .time = victory_time,
                   .alpha = text_alpha});
    ending.draw_banner(target, *this);
}

} // namespace nilo
