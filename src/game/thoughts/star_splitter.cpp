/*
 * Lets a killing blow burst, by chance, into two widening rings of stars around a central picture.
 * try_star_splitter() rolls for it, on_end_step() grows the rings, and the fade armed in
 * on_create() ends them.
 */
#include "game/thoughts/star_splitter.h"

#include "game/rules/thought_rules.h"
#include "game/thoughts/spells.h"
#include "ids/art_pickups.h"
#include "ids/art_thoughts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr int life_timer = 0;
constexpr int life_frames = 20;
constexpr double fade_rate = 0.1;

constexpr double top_speed = 20;
constexpr double acceleration = 0.3;
constexpr double radius_per_speed = 0.5;
constexpr double scale_per_speed = 0.006;

constexpr int star_spacing = 60; // Degrees.
constexpr double inner_ring_lag = 60;
constexpr double outer_star_size = 2;
constexpr double inner_star_size = 4;

} // namespace

void pa_tho_starsplitter::on_create() {
    spell::on_create();
    sprite = spr::pa_tho_starsplitter;
    scale = {0, 0};
    // Turns each burst by 0 to 30 degrees, so that they do not all look the same.
    turn_ = random().integer(0, star_spacing / 2);
    fade_after(life_timer, life_frames, fade_rate);
}

// Radius and scale grow from the same speed, so the picture keeps pace with the ring: at a radius
// of 100 its scale is 1.2 by 2.4.
void pa_tho_starsplitter::on_end_step() {
    if (run_speed_ < top_speed) run_speed_ += acceleration;
    radius_ += radius_per_speed * run_speed_;
    scale.x += scale_per_speed * run_speed_;
    scale.y = 2 * scale.x;
}

void pa_tho_starsplitter::on_draw(rt::canvas& target) {
    // The angle is negated because polar angles run counterclockwise.
    const auto star = [&](double distance, double clockwise, double size) {
        target.sprite(spr::ao_all_star_base, image_index, position() + rt::polar(distance, -clockwise),
                      {.scale = {size, size}, .alpha = alpha});
    };
    draw_self(target);
    for (int spoke = 0; spoke < 360; spoke += star_spacing) {
        star(radius_, turn_ + spoke, outer_star_size);
        // The inner ring trails by 60 and appears only once the outer one is past that, which
        // keeps its distance positive. Its stars sit 30 degrees off, between the outer ones.
        if (radius_ > inner_ring_lag)
            star(radius_ - inner_ring_lag, turn_ + spoke + star_spacing / 2.0, inner_star_size);
    }
}

// A chance of 25 succeeds on rolls 0 to 24; 0 never succeeds and 100 always does. With the buff
// off, nothing is rolled.
void try_star_splitter(game& host, rt::vec2 at) {
    if (buff_is_on(host.data.thoughts, thought::splitter) &&
        host.world().random().integer(0, 99) < host.data.equipment.bonus_splitterchance)
        host.world().create<pa_tho_starsplitter>(at, spell_depth);
}

} // namespace nilo
