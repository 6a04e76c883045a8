/*
 * Changes scenes step by step. A request stores a target and raises `transition_active`, the iris
 * closes while `step_transition` runs, and at black that call hands the target to its caller. The
 * transition ends when the iris is wide open with no request left. The fade from black is separate
 * from the iris: it lives in `transition_alpha` of the common record, where setting it to 1 starts
 * it.
 */
#include "game/shell/run_flow.h"

#include "game/game.h"
#include "game/player/player.h"
#include "game/presentation/outlined_text.h"
#include "game/shell/enemy_hold.h"
#include "ids/art_backdrops.h"
#include "ids/fonts.h"
#include "ids/rooms.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr double fade_step = 0.025;
constexpr rt::shape_style boss_sky_shade{.colours = rt::rgb(0x010101), .alpha = 0.4};
constexpr rt::vec2 notice_inset{71, 44};

void cover(rt::canvas& target, const rt::shape_style& style) {
    const rt::rect area = target.visible_area();
    target.rectangle({area.left, area.top}, {area.right, area.bottom}, style);
}

} // namespace

void run_flow::request(teleport_target target) {
    target_ = target;
    requested_ = true;
    game_.data.common.transition_active = true;
}

void run_flow::request_afresh(teleport_target target) {
    iris_.open_at_once();
    request(target);
}

void run_flow::open_from_black() {
    iris_.open_from_black();
    game_.data.common.transition_active = true;
}

void run_flow::cut_to_fade() {
    common_record& common = game_.data.common;
    iris_.open_at_once();
    common.transition_alpha = 1;
    common.transition_active = common.enemy_paused = common.player_paused = false;
}

void run_flow::step_fade() {
    double& alpha = game_.data.common.transition_alpha;
    // From 1 the fade lasts about 40 steps of 0.025. Rounding may end it just below zero, which
    // `draw_fade` takes as gone.
    if (alpha > 0) alpha -= fade_step;
}

std::optional<teleport_target> run_flow::step_transition() {
    const iris::progress reached = iris_.step();
    if (reached != iris::progress::wide_open) {
        hold_enemies(game_);
    } else if (requested_) {
        // A request made during an opening waits until the iris is wide open and starts to close
        // from here. A second request before black replaces the first target.
        iris_.reverse();
    } else {
        game_.data.common.transition_active = false;
        release_enemies(game_, frozen_enemies::animate);
    }
    if (reached != iris::progress::black) return std::nullopt;
    // Cleared at black, so that the next wide-open iris ends the transition and does not close
    // again. `target_` is kept, since drawing still asks for it.
    requested_ = false;
    return target_;
}

void run_flow::step_outside_transition() {
    // A conversation that began under an opening must not leave the transition running behind it.
    if (iris_.wide_open() && !requested_) game_.data.common.transition_active = false;
    iris_.open_on();
}

void run_flow::draw(rt::canvas& target) const {
    const rt::world& world = game_.world();
    if (world.room().background.sprite == spr::bg_boss_sky) cover(target, boss_sky_shade);
    if (iris_.fully_open()) return;

    const auto* player = player_of(world);
    if (player && !game_.data.common.scoring_active)
        iris_.draw(target, player->position(), target_ == teleport_target::game_over && !iris_.opening());
    draw_notice(target);
}

void run_flow::draw_notice(rt::canvas& target) const {
    const rt::room_id checkpoint = game_.data.common.room_checkpoint;
    const bool run_is_over = checkpoint == rm::bed_a_00_00 || checkpoint == rm::gui_g_00_00;
    // A game over shows the notice only if the checkpoint is one of these two rooms, the second
    // being where results are shown.
    if (target_ == teleport_target::game_over && !run_is_over) return;

    const rt::rect view = target.visible_area();
    draw_text_outlined(target, rt::vec2{view.right, view.bottom} - notice_inset, "Saving",
                       palette::dream_blue, iris_.notice_alpha(),
                       {.font = fnt::small_1x, .align = rt::align::left});
}

void run_flow::draw_fade(rt::canvas& target) const {
    const double alpha = game_.data.common.transition_alpha;
    if (alpha > 0) cover(target, {.colours = rt::black, .alpha = alpha});
}

} // namespace nilo
