/*
 * Turns a result into the banner text, the timers and the moving prize that close a round. The
 * text doubles as the state: once settle() has filled it, settled() is true and the banner may be
 * drawn. From then on animate() alone changes the fade and the spiral, one step for each firing of
 * the owner's banner timer, and the drawing methods just read them. The prize functions at the end
 * turn a roll into a steed's row and picture.
 */
#include "game/bonus/round_end.h"

#include "game/core/bonus_rounds.h"
#include "game/core/capitals.h"
#include "game/player/player.h"
#include "game/presentation/banner.h"
#include "game/presentation/music_box.h"
#include "game/presentation/rankup_banner.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <array>

namespace nilo {
namespace {

constexpr double fade_step = 0.02;
// At 0.02 a step the alpha needs about 100 steps to reach 2 and as many to fall back. Whatever
// lies above 1 looks the same, so the text stands solid for about the middle 100.
constexpr double peak_alpha = 2;
constexpr double spiral_turn = 3;
// Over the banner's 200 or so steps the distance falls from 410 to about 10, while the prize turns
// some 600 degrees.
constexpr double spiral_fall = 2;

// Where the banner stands, in view pixels: above the middle of the window, or near the top of a wide one.
constexpr double rise_over_middle = 178;
constexpr double widescreen_top = 92;

constexpr int prizes_per_cloud = 4;
constexpr int prizes_per_kitty = 4;
constexpr double kitty_drop = 26;
constexpr double kitty_scale = 2;

bool endless(const actor& owner) {
    const ui_all_nilo* shell = find_shell(owner.world());
    return shell && shell->dwad.endless_mode;
}

} // namespace

// Call it once a round, after testing settled(): a second call would replace the text and arm both
// timers again. The added word keeps the text from being empty even when the name is.
void round_end::settle(actor& owner, round_result result) {
    const bool won = result == round_result::won;
    victory_text = in_capitals(owner.stats().player_name) + (won ? " WINS!" : " LOST!");
    owner.game().play_sound(won ? snd::se_all_victory : snd::se_all_gameover, rt::sound_category::music);
    // draw_orbit() waits for this mark, so a loss, which leaves the mission as it was, brings no
    // prize by itself.
    if (won) shell_of(owner.world()).dwad.dwad_mission = dwad_outcome::completed;
    owner.timers.arm(banner_timer, 1);
    owner.timers.arm(leave_timer, leave_frames);
}

void round_end::animate(actor& owner) {
    if (victory_distance > 0) {
        victory_angle += spiral_turn;
        victory_distance -= spiral_fall;
    }
    if (victory_dir > 0 && victory_alpha < peak_alpha) {
        victory_alpha += fade_step;
    } else {
        // Once the peak is reached the direction stays at -1, so the fade can't turn upwards
        // again.
        victory_dir = -1;
        victory_alpha -= fade_step;
    }
    if (victory_alpha > 0) owner.timers.arm(banner_timer, 1);
}

void round_end::draw_banner(rt::canvas& target, const actor& owner) const {
    if (!settled()) return;
    // A win_height of 1080 at a game_scale of 2 gives 270 - 178 = 92 outside widescreen.
    const common_record& common = owner.common();
    const double top = owner.data().window.win_widescreen
                           ? widescreen_top
                           : common.win_height / 2 / common.game_scale - rise_over_middle;
    draw_headline(target, common, top, victory_text, victory_alpha);
}

void round_end::draw_orbit(rt::canvas& target, const actor& owner) const {
    const ui_all_nilo* shell = find_shell(owner.world());
    const pc_all_nilo* player = player_of(owner.world());
    if (!shell || !player || shell->dwad.endless_mode || shell->dwad.dwad_mission != dwad_outcome::completed)
        return;
    // Taken from the player's present position, so the spiral follows him if he moves.
    const rt::vec2 around{victory_distance * rt::cos_degrees(victory_angle),
                          victory_distance * rt::sin_degrees(victory_angle)};
    draw_prize(target, owner.world(), shell->dwad.dwad_prize, player->position() + around);
}

void round_end::count_win(actor& owner, bonus_game game) {
    if (endless(owner)) return;
    int& wins = owner.data().progress.beat_game[game];
    // Later wins are still counted, but only the step from 0 to 1 goes on to the message.
    if (++wins != 1) return;
    const auto& [first, second] = bonus_rounds[game].unlock;
    if (!first.empty())
        show_rankup(owner.world(), {std::string(first), std::string(second)}, snd::se_all_rankup)
            .wait_for_next_room();
}

void round_end::leave(actor& owner, bool start_again) {
    if (start_again) start_round_afresh(owner.common());
    shell_of(owner.world()).request_teleport(teleport_target::dream_within_a_dream);
}

// Rolls 0 to 3 give the cloud, 4 to 7 the kitty and 8 upwards the ufo, with no upper limit tested.
steed prize_steed(int dwad_prize) {
    if (dwad_prize < prizes_per_cloud) return steed::cloud;
    return dwad_prize < prizes_per_cloud + prizes_per_kitty ? steed::kitty : steed::ufo;
}

// Each steed that prize_steed can name must have a row in steeds(), since the found row is used at
// once.
const steed_row& prize_row(int dwad_prize) {
    const auto rows = steeds();
    return *std::ranges::find(rows, prize_steed(dwad_prize), &steed_row::which);
}

void draw_prize(rt::canvas& target, rt::world& world, int dwad_prize, rt::vec2 at, double alpha) {
    const steed_row& row = prize_row(dwad_prize);
    const double frame = music_box_frame(world);
    if (row.which == steed::kitty) {
        // A kitty on the board is one of the dream's cats, not the seat he rides.
        target.sprite(spr::pa_psy_cats_level_0, frame, at + rt::vec2{0, kitty_drop},
                      {.scale = {kitty_scale, kitty_scale}, .alpha = alpha});
        return;
    }
    const steed_pieces& pieces = row.form.pieces;
    // The back goes first so that the front covers it; back_still holds it on frame 0 while the
    // front keeps moving.
    target.sprite(pieces.back, pieces.back_still ? 0 : frame, at, {.alpha = alpha});
    target.sprite(pieces.front, frame, at, {.alpha = alpha});
}

} // namespace nilo
