/*
 * Plays the intro from a table of cues, each a range of frames and a small function that changes
 * the scene or emits particles. For a given frame, `play_intro_frame` runs every cue whose range
 * holds it, both ends included, in table order. Many cues add a step to what earlier frames left
 * behind, so the frames must be played one by one from a fresh scene: a skipped frame loses its
 * steps, and a cue of a single frame would not happen at all.
 */
#include "game/frontend/intro_script.h"

#include "game/frontend/intro_scene.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

struct stage {
    intro_scene& scene;
    rt::particle_system& particles;
};

enum god { first, second, third };

constexpr double full_strength = 20, strength_step = 0.1;
constexpr double top_speed = 5, speed_step = 0.05;
constexpr double moon_step = 0.001, smallest_moon = -0.08;

// The streams.

/// How a stream's particles grow with each point of its strength.
struct growth {
    double shortest_life, longest_life, largest_size;
};
constexpr growth god_growth{1, 3, 0.025}, heir_growth{0.25, 0.5, 0.01};

// A negative `by` weakens the stream. Lives and sizes are worked out afresh from the new count, so
// lives set earlier are lost, while the aim stays. For a god at strength 20 this gives 20 to 60
// frames and sizes of 0.1 to 0.5, as in the fountain it was built from.
void strengthen(star_stream& stream, double by, const growth& rate) {
    const double count = stream.count += by;
    stream.set_life(rt::floor_to_int(rate.shortest_life * count),
                    rt::floor_to_int(rate.longest_life * count));
    stream.type.size = {.low = 0.005 * count, .high = rate.largest_size * count, .wiggle = 0.0025 * count};
}

void emit(stage on, const star_stream& stream) {
    on.particles.emit(stream.origin, stream.type, rt::floor_to_int(stream.count));
}

void gods_kindle(stage on) {
    // Read once, before the loop changes the first god's count, so that all three grow in the same
    // frames. Going from 1 to 20 takes about 190 of the cue's 200 frames; the move in y goes on
    // through all of them.
    const bool growing = on.scene.gods[first].count < full_strength;
    for (star_stream& each : on.scene.gods) {
        if (growing) strengthen(each, strength_step, god_growth);
        each.origin.y += 0.1;
    }
}

void glow(star_stream& stream, int shortest_life, int longest_life) {
    stream.aim(0, 359);
    stream.set_life(shortest_life, longest_life);
}

void gods_hover(stage on) {
    for (star_stream& each : on.scene.gods) glow(each, 10, 20);
}

void gods_take_off(stage on) {
    for (star_stream& each : on.scene.gods) {
        each.aim(240, 300);
        each.set_life(20, 60);
    }
}

// A cue holds a plain function pointer that takes only the stage, so the god is given as a
// template argument.
template <god Who>
void shines(stage on) {
    emit(on, on.scene.gods[Who]);
}

template <god Who>
void does_deed(stage on) {
    on.scene.gods[Who].look.apply_to(on.scene.deeds);
    on.particles.emit(on.scene.gods[Who].origin, on.scene.deeds, 50);
}

void two_gods_turn_away(stage on) {
    on.scene.gods[second].aim(195, 255);
    on.scene.gods[third].aim(285, 345);
}

// Takes over from `shines` at frame 4601 and so emits by itself. At a strength of about 20, the
// fading lasts some 200 frames and moves each god about 100 pixels along both axes; after that the
// rounded count is 0.
void two_gods_fade(stage on) {
    const bool fading = on.scene.gods[second].count > 0;
    for (const god who : {second, third}) {
        star_stream& stream = on.scene.gods[who];
        if (fading) {
            strengthen(stream, -strength_step, god_growth);
            stream.origin += {who == second ? 0.5 : -0.5, -0.5};
        }
        // Rounded up, so that they shine to the last.
        on.particles.emit(stream.origin, stream.type, rt::ceil_to_int(stream.count));
    }
}

// Its cue comes after `sky_scrolls`, so it adds the same speed that the sky has just moved by, and
// the god keeps its place against the sky.
void first_god_stays_behind(stage on) {
    on.scene.gods[first].origin.y += on.scene.scene_accel;
}

void heir_kindles(stage on) {
    if (on.scene.heir.count < full_strength) strengthen(on.scene.heir, strength_step, heir_growth);
}

void heir_falls(stage on) {
    on.scene.heir.aim(60, 120);
    on.scene.heir.set_life(10, 20);
}

void heir_drifts(stage on) {
    const double lean = 20 * on.scene.heir_drift;
    on.scene.heir.aim(60 + lean, 120 + lean);
    on.scene.heir_drift += 0.001;
    on.scene.heir.origin.x += on.scene.heir_drift;
}

// The sky's speed is about -5 when the dive begins, so the two cancel and the heir starts from
// rest. As `descent_slows` brings that speed towards 0, the heir falls 0.05 pixels faster with
// each frame.
void heir_dives(stage on) {
    on.scene.heir.origin.y += top_speed + on.scene.scene_accel;
}

void heir_shines(stage on) {
    emit(on, on.scene.heir);
}

void heir_bursts(stage on) {
    star_stream& heir = on.scene.heir;
    glow(heir, 20, 60);
    heir.origin.y += on.scene.scene_accel;
    on.particles.emit(heir.origin, heir.type, 100);
}

// The sky.

void moon_shrinks(stage on) {
    if (on.scene.scene_moon > smallest_moon) on.scene.scene_moon -= moon_step;
}

void moon_grows(stage on) {
    if (on.scene.scene_moon < 1) on.scene.scene_moon += moon_step;
}

/// Changes the speed by one step, unless that would take it past `limit`.
void change_speed(stage on, int direction, double limit) {
    const double next = on.scene.scene_accel + direction * speed_step;
    // The factor `direction` lets one comparison serve both ways: going down from -4.9 with a
    // limit of -5, 4.95 <= 5 holds and the step is taken. A step that would overshoot is dropped,
    // not shortened.
    if (direction * next <= direction * limit) on.scene.scene_accel = next;
}

void climb_quickens(stage on) {
    change_speed(on, +1, top_speed);
}

void climb_slows(stage on) {
    change_speed(on, -1, 0);
}

void descent_quickens(stage on) {
    change_speed(on, -1, -top_speed);
}

void descent_slows(stage on) {
    change_speed(on, +1, 0);
}

void sky_scrolls(stage on) {
    on.scene.scene_offset += on.scene.scene_accel;
}

/// The way down is shorter than the way up. This is a whole number of the sky's tiles, so nothing shows.
void sky_skips_back(stage on) {
    // Counted in exact steps, the climb adds 18500 pixels and the descent takes away 2660. As
    // 18500 - 15840 = 2660, the offset ends at 0, where it began, so new timings or speeds need a
    // new distance here.
    on.scene.scene_offset -= 15840;
}

struct cue {
    int first_frame;
    int last_frame;
    void (*play)(stage);
};

// Within one frame the cues play in this order.
// clang-format off
constexpr cue script[] = {
    {  61,  260, gods_kindle},
    { 261,  261, gods_hover},
    { 321,  321, gods_take_off},
    {1801, 2400, does_deed<first>},
    {2661, 3200, does_deed<second>},
    {3461, 4020, does_deed<third>},
    {4081, 4081, gods_hover},
    {4601, 4601, two_gods_turn_away},
    {  61, 6160, shines<first>},
    {  61, 4600, shines<second>},
    {  61, 4600, shines<third>},
    {4601, 5180, two_gods_fade},

    {5241, 5600, heir_kindles},
    {5711, 5711, heir_falls},
    {5777, 6286, heir_drifts},
    {6221, 6286, heir_dives},
    {5241, 6286, heir_shines},
    {6287, 6287, heir_bursts},

    {  61, 1540, moon_shrinks},
    {5241, 6500, moon_grows},
    { 321,  640, climb_quickens},
    {4021, 4600, climb_slows},
    {4081, 4081, sky_skips_back},
    { 321, 4600, sky_scrolls},
    {5689, 6160, descent_quickens},
    {6221, 6500, descent_slows},
    {5689, 6500, sky_scrolls},
    {5689, 6160, first_god_stays_behind},
};
// clang-format on

} // namespace

void play_intro_frame(int frame, intro_scene& scene, rt::particle_system& particles) {
    for (const cue& each : script)
        if (frame >= each.first_frame && frame <= each.last_frame) each.play({scene, particles});
}

} // namespace nilo
