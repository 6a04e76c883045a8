/*
 * Draws flagpoles, records the checkpoint that the player has passed, and places the player there
 * when a run restarts after a game over. The shared room_checkpoint links these: on_step writes
 * it, raise_if_reached compares against it, and on_create uses it to tell whether this pole is the
 * one to restart at. A flag_xscale of 0 means not yet raised, and is what keeps on_step active.
 */
#include "game/world/checkpoint.h"

#include "game/placing/neighbours.h"
#include "game/player/player.h"
#include "game/run/run_shell.h"
#include "game/world/level_objects.h"
#include "ids/art_world.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr rt::vec2 flag_offset{1, -50};
constexpr rt::vec2 ripple_source{-100, -100};
constexpr double ripple_period = 314;

constexpr rt::vec2 foot_of_pole{0, 31};
constexpr rt::vec2 sight{320, 240};
constexpr double raise_step = 0.05;

} // namespace

void flagpole::on_create() {
    sprite = spr::ao_all_checkpoint;
    flag_checkpoint = world().room().id();
}

void flagpole::on_placed(const rt::properties& given) {
    // The room set at creation stays in force unless the map names another.
    flag_checkpoint = room_property(given, "flag_checkpoint", flag_checkpoint);
}

void flagpole::raise_if_reached() {
    if (flag_checkpoint <= common().room_checkpoint) flag_xscale = 1;
}

void flagpole::on_draw(rt::canvas& target) {
    {
        // One of the two clocks always runs, so the flag waves during conversations too.
        const double phase = rt::mod(common().gameplay_frame + common().paused_frame, ripple_period);
        // The ripple lasts as long as this object, so the inner block ends before the pole is
        // drawn and the pole stays straight.
        const auto waving =
            target.shade(rt::ripple_shader{.phase = phase, .centre = position() + ripple_source});
        // The number of lives picks the flag's image, and flag_xscale stretches it out from the
        // pole.
        target.sprite(spr::ao_all_checkpoint_flag, stats().player_lives, position() + flag_offset,
                      {.scale = {flag_xscale, 1}});
    }
    target.sprite(sprite, image_index, position());
}

void ao_all_checkpoint::on_create() {
    flagpole::on_create();
    // A checkpoint reached earlier starts with its flag fully up, so on_step neither records it
    // again nor repeats the sound.
    raise_if_reached();
    if (flag_checkpoint == common().room_checkpoint) receive_player();
}

void ao_all_checkpoint::receive_player() const {
    pc_all_nilo* player = player_of(world());
    const run_shell* shell = find_run_shell(world());
    // Entering the room in any other way leaves the player where they are.
    const bool restarting =
        common().transition_active && shell && shell->last_teleport() == teleport_target::game_over;
    if (!player || !restarting) return;
    player->face(facing());
    player->stand_at(position() + foot_of_pole);
    player->run_speed = player->run_base;
}

void ao_all_checkpoint::on_step() {
    const pc_all_nilo* player = player_of(world());
    // The product is negative while the player is still short of the pole, whichever way it faces.
    // Standing level with it counts as past.
    if (flag_xscale != 0 || !player || facing() * (player->x - x) < 0) return;

    // Recorded before the test of sight, so a player who passes far above or below still gets the
    // checkpoint.
    common().room_checkpoint = flag_checkpoint;
    // The flag waits to go up until it can be seen doing so.
    if (std::abs(player->x - x) > sight.x || std::abs(player->y - y) > sight.y) return;
    // Any value but 0 stops on_step from starting this again. The timer adds the remaining steps,
    // about 20 in all.
    flag_xscale = raise_step;
    timers.arm(raising, 1);
    play_sound(snd::se_all_rankup);
}

void ao_all_checkpoint::on_timer(int /*slot*/) {
    flag_xscale = std::min(flag_xscale + raise_step, 1.0);
    if (flag_xscale < 1) timers.arm(raising, 1);
}

void ao_all_dummypoint::on_placed(const rt::properties& given) {
    // The neighbouring room becomes the default first, so that a room named in the map still
    // overrides it in the base method.
    flag_checkpoint = neighbouring_room(world(), step_to_owner(position())).value_or(flag_checkpoint);
    flagpole::on_placed(given);
}

} // namespace nilo
