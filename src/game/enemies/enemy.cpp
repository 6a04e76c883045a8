/*
 * Carries an enemy through creation, waking, pausing, timers and drawing. Creation turns its row
 * and the dream's growth into hit points, touch damage and collisions, and a fade may put off its
 * arming. Each step either acts or, while paused, holds the timers that the row names. Timers all
 * arrive in on_timer, which keeps the frame's slots and passes the rest to the kind. Drawing reads
 * the same hit points, freeze and flinch state to pick the tint and the bar.
 */
#include "game/enemies/enemy.h"

#include "game/attacks/attack.h"
#include "game/enemies/health_bar.h"
#include "game/player/player.h"
#include "game/world/traps.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nilo {
namespace {

constexpr double touch_damage_spread = 4;
constexpr rt::tint_shader frozen_tint{0.5, 0.5, 1, 0.7};
constexpr rt::tint_shader frozen_flinch_tint{0.5, 0.5, 1, 0.9};

} // namespace

double growth_rule::at(const common_record& common) const {
    // Growth multiplies the flat part too: with flat 2, per_level 0.5, level 4 and growth 1.5 it
    // gives (2 + 2) * 1.5 = 6.
    return (flat + per_level * common.enemy_level) * common.enemy_growth;
}

enemy::enemy(const enemy_row& row, const enemy_variant& variant)
    : opponent(variant.kind), tracked(variant.tracked), row_(row), gone_mark_(variant.gone_mark),
      fades_in_(!tracked && row.fade.step > 0) {}

void enemy::on_create() {
    sprite = row_.sprite;
    anchor = position();
    body.resize(row_.box);
    hp_current = hp_max = scaled_health();
    player_minimum_ = row_.scaling.touch_base + row_.scaling.touch.at(common());
    experience = row_.experience;
    item_drops = row_.item_drops;
    asleep = row_.wakes != waking::never_sleeps;

    alpha = fades_in_ ? 0 : row_.fade.opacity;
    if (fades_in_)
        timers.arm(fade_in_timer, 1);
    else if (row_.arms.by_itself)
        arm();

    if (row_.hits.taken) collide_with<attack>([this](attack& blow) { take_hit(blow); });
    if (row_.pushable) collide_with<enemy>(large_enemies, [this](const enemy& other) { part_from(other); });
    if (row_.dies_in_pits) {
        collide_with<rt::instance>(pitfall, [this](rt::instance& /*pit*/) {
            // The pit may go on touching it after its hit points are gone, and must not kill it
            // again.
            if (hp_current > 0) kill();
        });
    }
    // This comes last, so that a kind can change what the frame has just set, such as its hit
    // points or sleep.
    set_up();
}

double enemy::scaled_health() const {
    return row_.hp_base + row_.scaling.health.at(common());
}

void enemy::roll_touch_damage() {
    player_damage = random().real(player_minimum_, player_minimum_ + touch_damage_spread);
}

void enemy::arm() {
    if (row_.arms.attackable) attackable = true;
    if (row_.arms.harmful) roll_touch_damage();
}

// It is armed one firing after it reaches full opacity. With a step of 0.25 and an opacity of 1,
// four firings raise alpha to 1 and the fifth arms it.
void enemy::fade_in() {
    if (alpha < row_.fade.opacity) {
        alpha = std::min(alpha + row_.fade.step, row_.fade.opacity);
        timers.arm(fade_in_timer, 1);
    } else if (row_.arms.by_itself) {
        arm();
    }
}

void enemy::fade_with(int slot, int frames) {
    constexpr double fade_step = 0.1;
    if (timers[slot] < frames) alpha = std::max(alpha - fade_step, 0.0);
}

void enemy::on_timer(int slot) {
    switch (slot) {
    case fade_in_timer: fade_in(); break;
    case death_timer:
        // A kind whose death takes more than one firing goes on with it on the same timer.
        if (dead_)
            on_own_timer(slot);
        else
            die();
        break;
    case removal_timer: on_removal(); break;
    // Others only ask whether these are running. They are listed so that their firing does not
    // reach the kind's hook.
    case freeze_timer:
    case slow_timer:
    case flinch_timer: break;
    default: on_own_timer(slot);
    }
}

void enemy::on_step() {
    if (paused()) {
        hold_timers();
        return;
    }
    act();
    if (row_.wakes == waking::in_view) wake_in_view();
}

void enemy::hold_timers() {
    // Adding a frame back cancels the one that the timer counts down, so it stands still. A timer
    // at or below its `above` runs on, and a negative slot marks an unused entry.
    for (const held_timer& held : row_.held)
        if (held.slot >= 0 && timers[held.slot] > held.above) ++timers[held.slot];
}

bool enemy::in_wake_area() const {
    const rt::vec2 margin = drawn_size() * 0.5;
    const common_record& shared = common();
    return x >= shared.view_x - margin.x && x <= shared.view_x + shared.game_width + margin.x &&
           y >= shared.view_y - margin.y && y <= shared.view_y + shared.game_height + margin.y;
}

void enemy::wake_in_view() {
    if (asleep && in_wake_area()) asleep = false;
}

rt::vec2 enemy::player_position() const {
    const pc_all_nilo* player = player_of(world());
    return player ? player->position() : position();
}

double enemy::gap_to_player() const {
    const pc_all_nilo* player = player_of(world());
    return player ? gap_to(*player) : std::numeric_limits<double>::infinity();
}

int enemy::side_of_player() const {
    return player_position().x < x ? -1 : 1;
}

void enemy::face(int direction) {
    // Taking the absolute value first keeps the size and makes facing the same way twice harmless.
    scale.x = std::abs(scale.x) * direction;
}

void enemy::part_from(const enemy& other) {
    if (!other.row_.pushable) return;
    // Level with it, it goes left and up.
    const bool rightward = other.x < x;
    const bool downward = other.y < y;
    const bool upright = row_.pushed == push_axes::both;
    // Without tiles to mind it shifts its position directly; otherwise the body makes the move.
    if (row_.ignores_tiles) {
        x += rightward ? 1 : -1;
        if (upright) y += downward ? 1 : -1;
        return;
    }
    rightward ? body.move_right(1) : body.move_left(1);
    if (upright) downward ? body.move_down(1) : body.move_up(1);
}

rt::shader enemy::hit_tint() const {
    if (!row_.tinted) return rt::no_shader{};
    // Frost goes before the flinch and blocking tints, and a hit on a frozen enemy shows only as a
    // stronger blue, 0.9 instead of 0.7.
    if (frozen) return flinching() ? frozen_flinch_tint : frozen_tint;
    if (!flinching()) return rt::no_shader{};
    return invulnerable ? row_.blocking_tint : row_.flinch_tint;
}

rt::vec2 enemy::bar_point() const {
    // Upward is negative: with a top_bb of -16 and a lift of 8, the bar is 24 above the centre.
    return centre() + rt::vec2{0, body.top_bb - row_.bar.lift};
}

bool enemy::bar_shown() const {
    switch (row_.bar.shown) {
    case bar_style::showing::never: break;
    case bar_style::showing::while_alive: return hp_current > 0;
    case bar_style::showing::once_damaged: return hp_current > 0 && hp_current < hp_max;
    case bar_style::showing::always: return true;
    }
    return false;
}

void enemy::draw_bar(rt::canvas& target) {
    if (data().gameplay.game_showenemyhpbars && bar_shown())
        draw_health_bar(target, bar_point(), row_.bar.wide, hp_current / hp_max, hp_drawn);
}

void enemy::on_draw(rt::canvas& target) {
    if (row_.drawn_when_dead || timers.idle(removal_timer)) {
        // The tint lasts as long as this local does, so the bar drawn after the block keeps its
        // own colours.
        const auto tinted = target.shade(hit_tint());
        draw_body(target);
    }
    if (row_.bar.shown != bar_style::showing::once_damaged) draw_bar(target);
}

void enemy::on_draw_end(rt::canvas& target) {
    // Bars that appear once damaged wait for this later pass, and on_draw leaves them out so that
    // they are not drawn twice.
    if (row_.bar.shown == bar_style::showing::once_damaged) draw_bar(target);
}

} // namespace nilo
