/*
 * Runs an encounter through three stages: sealed, battle and won. The first blow shuts the way
 * back and calls the wave, and each step then counts the large enemies until none is left. The win
 * is written to `event_completion`, from which set-up starts directly in the won stage. The ring's
 * radius also serves as the clock for the smoke and the light.
 */
#include "game/enemies/arena.h"

#include "game/enemies/enemy_trio.h"
#include "game/presentation/headline_banners.h"
#include "game/presentation/music_box.h"
#include "game/presentation/splatter.h"
#include "game/world/blockade.h"
#include "game/world/checkpoint.h"
#include "ids/art_effects.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr int object_depth = 1290;
constexpr int smoke_depth = 1300;
constexpr int puffs_per_frame = 10;

constexpr int dark_level = 95;
constexpr int brightening = 2;

constexpr double ring_speed = 10;
constexpr double ring_fading = 0.04;
// What the ring's radius marks.
constexpr double smoke_ends = 400;
constexpr double fade_begins = 700;
constexpr double ring_ends = 800;

/// How far the edges of each band trail the ring's radius.
struct band {
    double outer;
    double inner;
};
constexpr auto ring_bands = std::to_array<band>({{0, 7}, {27, 30}, {50, 51}, {71, 71}});

} // namespace

void arena::set_up() {
    depth = object_depth;
    smoke_ = &add_particle_system(smoke_depth);
    if (common().event_completion) {
        stage_ = stage::won;
        // At its final radius the ring is over, so there is no smoke, no brightening and no ring.
        // The way on is not barred either.
        anim_radius_ = ring_ends;
        plant_checkpoint();
    } else {
        tint = rt::grey(dark_level);
        lay(arena_.way_on);
    }
}

void arena::lay(const arena_barrier& barrier) const {
    lay_blockades(world(), *barrier.blockade, barrier.from, barrier.step, barrier.cells);
}

void arena::plant_checkpoint() const {
    world().create<ao_all_checkpoint>(position() + arena_.checkpoint, ao_all_checkpoint::usual_depth);
}

void arena::on_hit(const attack& /*blow*/) {
    if (arena_.ring) play_sound_at(world(), position(), arena_.ring).end_after(arena_.ring_frames);
    // Later blows still ring, but only the first finds the stage sealed, so the wave is summoned
    // once.
    if (stage_ == stage::sealed) begin_battle();
}

void arena::begin_battle() {
    stage_ = stage::battle;
    play_music(world(), arena_.battle_music);
    // The sweep must come before the summoning: on_step counts all large enemies in the world, so
    // one left over would hold up the win, and a later sweep would take the wave itself.
    sweep_large_enemies(world());
    lay(arena_.way_back);
    for (const wave_member& member : arena_.wave) member.who->summon(world(), member.at, member.depth);
    show_warning(world(), "DEFEAT THE ENEMIES!");
    show_arena_counter(world());
}

void arena::win() {
    stage_ = stage::won;
    common().event_completion = true;
    play_music(world(), arena_.level_music);
    plant_checkpoint();
    give_reward();
    open_blockades(world());
}

void arena::on_step() {
    // The radius stays 0 until the first blow, so it smokes all that time, and for 40 frames more
    // as the ring grows to 400.
    if (anim_radius_ < smoke_ends) smoke();
    if (anim_radius_ < ring_ends && stage_ != stage::sealed) light_up();
    // Only in play: a wave felled under the iris that takes a fallen dreamer away, up to its black, where his
    // health is already given back, is fought again at his return, for its reward.
    const bool in_play = !common().transition_active;
    if (stage_ == stage::battle && world().count(large_enemies) == 0 && in_play) win();
}

void arena::smoke() const {
    const rt::particle_type puff{
        .sprite = spr::particle_cloud,
        .size = {.low = 0.1, .high = 0.5, .wiggle = 0.05},
        .colours = {rt::black, rt::rgb(0x404040), rt::rgb(0x808080)},
        .alphas = {1, 0.5, 0},
        .speed = {.low = arena_.slowest_smoke, .high = arena_.fastest_smoke, .change = -0.1},
        .direction = {.high = 359, .wiggle = 20},
        .shortest_life = 20,
        .longest_life = 60};
    smoke_->emit(position() + arena_.smoke_source, puff, puffs_per_frame);
}

// Takes 80 frames from 0 to 800, in which the grey rises from 95 by 2 a frame to 255. The last ten
// steps lie beyond 700 and take 0.04 each from the alpha of 0.4, which ends at about 0.
void arena::light_up() {
    anim_radius_ += ring_speed;
    tint = rt::grey(tint.red + brightening);
    if (anim_radius_ > fade_begins) anim_alpha_ -= ring_fading;
}

void arena::on_draw(rt::canvas& target) {
    draw_body(target);
    if (anim_radius_ >= ring_ends) return;
    for (const band& each : ring_bands) {
        // A band waits until the radius has passed its inner edge, which keeps the inner radius
        // from going below 0. At radius 100 the band {27, 30} is drawn from 69 to 73.
        if (anim_radius_ > each.inner)
            target.ring(position(), anim_radius_ - each.inner - 1, anim_radius_ - each.outer,
                        {.alpha = anim_alpha_});
    }
}

} // namespace nilo
