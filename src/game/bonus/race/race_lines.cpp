#include "game/bonus/race/race_lines.h"

#include "game/bonus/race/ticktock.h"
#include "game/bonus/round_end.h"
#include "game/player/player.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_race.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr int line_depth = 1400;
constexpr rt::vec2 board_offset{-86, -190};
constexpr rt::vec2 prize_offset{-86, -134};

bool reached(const actor& line) {
    const pc_all_nilo* player = player_of(line.world());
    return player && player->x >= line.x;
}

} // namespace

void ao_rac_race_start::on_create() {
    sprite = spr::ao_rac_race_start;
    depth = line_depth;
    timers.arm(watch, 1);
    // The next run's dream within a dream will be another game.
    common().dwad_last = index_of(bonus_game::rac);
}

void ao_rac_race_start::on_timer(int fired) {
    if (fired != watch) return;
    if (ao_rac_ticktock* rival = world().first<ao_rac_ticktock>()) {
        // Back in the first room with the race under way, there is nothing to start.
        if (rival->path_progress != 0) {
            racing = true;
        } else if (reached(*this) && !rival->talk_under_way()) {
            // A dreamer who comes back east of the line is greeted first; the race begins once he is free.
            racing = true;
            rival->start_race();
        }
    }
    if (!racing) timers.arm(watch, 1);
}

void ao_rac_race_start::on_draw(rt::canvas& target) {
    draw_self(target);
    const ui_all_nilo* shell = find_shell(world());
    if (!shell || shell->dwad.endless_mode) return;
    target.sprite(spr::ao_rac_minigame_prize, 0, position() + board_offset);
    draw_prize(target, world(), shell->dwad.dwad_prize, position() + prize_offset);
}

void ao_rac_race_finish::on_create() {
    sprite = spr::ao_rac_race_finish;
    depth = line_depth;
    timers.arm(watch, 1);
}

void ao_rac_race_finish::on_timer(int fired) {
    if (fired != watch) return;
    ao_rac_ticktock* rival = world().first<ao_rac_ticktock>();
    if (rival && reached(*this)) {
        victory = true;
        rival->see_dreamer_finish();
    }
    if (!victory) timers.arm(watch, 1);
}

} // namespace nilo
