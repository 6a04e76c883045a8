#include "game/core/room_grid.h"
#include "game/enemies/drop_table.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "game/presentation/corpse.h"
#include "game/presentation/splatter.h"
#include "game/progression/rewards.h"
#include "game/rules/thought_rules.h"

#include <utility>

namespace nilo {
namespace {

constexpr int notreal_healing_frames = 300;

} // namespace

void enemy::kill() {
    hp_current = 0;
    attackable = false;
    timers.stop(flinch_timer);
    doom();
}

void enemy::doom() {
    if (!dying()) timers.arm(death_timer, 1);
}

void sweep_large_enemies(const rt::world& world) {
    for (enemy& each : world.all<enemy>(large_enemies)) each.doom();
}

void enemy::die() {
    if (std::exchange(dead_, true)) return;
    kill();
    on_death();
}

void enemy::on_death() {
    // At once, as it pays now: a room left before its removal must not bring it back to pay again.
    mark_gone();
    count_defeat();
    pay_rewards();
    leave_splatter();
    remove_after(1);
}

void enemy::count_defeat() const {
    ++common().enemy_defeated;
}

void enemy::pay_rewards() const {
    if (experience)
        grant_experience(game(), row_.cr_value * (common().base_ratexp + equipment().bonus_xpgain));
    pc_all_nilo* player = player_of(world());
    if (player && buff_is_on(data().thoughts, thought::notreal))
        player->notreal_cooldown = notreal_healing_frames;
    if (item_drops) roll_drops();
}

void enemy::roll_drops() const {
    const std::string_view zone =
        row_.ele_type.empty() ? cell_of_room(world().room().name()).zone : row_.ele_type;
    enemy_drop_table(game(), drop_point(), row_.cr_value, zone);
}

void enemy::leave_splatter() const {
    show_splatter(world(), centre(), depth - 1, row_.splatter_spr, row_.death_snd);
}

void enemy::on_removal() {
    leave_corpse(world(), position(), depth, row_.corpse_spr);
    destroy();
}

void enemy::mark_gone() const {
    if (tracked) common().map_enemies.set_mark(id(), gone_mark_);
}

void enemy::on_room_end() {
    // Its killing blow has landed. A room that it is not carried out of, nor kept frozen in, must not end it
    // before its death: that would take the rewards with it and let its spawner bring it back whole.
    if (!tracked || dead_ || !timers.running(death_timer) || persistent || world().room().persistent ||
        common().game_reboot)
        return;
    die();
}

void enemy::on_destroy() {
    mark_gone();
}

} // namespace nilo
