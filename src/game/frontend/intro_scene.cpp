/*
 * Builds the opening picture of the sky and draws it from a few numbers that the intro's script
 * moves. The constructor makes the particle streams from one shared fountain, which `stream_at`
 * copies and dresses in a look; the heir and the deeds then adjust their own copies. The draw
 * methods read the scroll offset, and the moon and the dreamer also the moon's scale, while `bob`
 * advances a sway that only the dreamer uses.
 */
#include "game/frontend/intro_scene.h"

#include "ids/art_effects.h"
#include "ids/art_title.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr std::array blues{rt::white, rt::rgb(0x8080FF), rt::rgb(0x000080)};
constexpr stream_look flares{spr::particle_flare, blues};
constexpr stream_look sparks{spr::particle_spark, {rt::white, rt::rgb(0xFFFF80), rt::rgb(0x808000)}};
constexpr stream_look clouds{spr::particle_cloud, {rt::black, rt::rgb(0x404040), rt::rgb(0x808080)}};
constexpr stream_look stars{spr::particle_star, blues};

// Sprite and colours are left out, since `apply_to` fills them in for each copy.
constexpr rt::particle_type fountain{.size = {.low = 0.1, .high = 0.5, .wiggle = 0.05},
                                     .alphas = {1, 0.5, 0},
                                     .speed = {.low = 2, .high = 6, .change = -0.1},
                                     .direction = {.low = 60, .high = 120, .wiggle = 20},
                                     .shortest_life = 20,
                                     .longest_life = 60};

constexpr double bob_step = 0.1, bob_depth = 10;
constexpr rt::colour dreamer_shade = rt::rgb(0x808080);
/// Where the dreamer has slid to when the moon has shrunk to nothing.
constexpr rt::vec2 dreamer_slide{160, 240};

star_stream stream_at(rt::vec2 origin, const stream_look& look) {
    star_stream stream{origin, fountain, look};
    look.apply_to(stream.type);
    return stream;
}

star_stream heir_stream() {
    star_stream stream = stream_at(scene_centre, stars);
    stream.type.size.high = 0.2;
    stream.aim(0, 359);
    stream.set_life(5, 10);
    return stream;
}

// Only the particle type is returned, so the origin given here goes unused. The flares are just a
// first look: `does_deed` puts on the look of the god in question before it emits.
rt::particle_type deed_shower() {
    star_stream shower = stream_at({}, flares);
    shower.type.speed.change = -0.01;
    shower.aim(210, 330);
    shower.set_life(20, 200);
    return shower.type;
}

} // namespace

void stream_look::apply_to(rt::particle_type& type) const {
    type.sprite = shape;
    type.colours = colours;
}

void star_stream::aim(double from, double to) {
    type.direction.low = from;
    type.direction.high = to;
}

void star_stream::set_life(int shortest, int longest) {
    type.shortest_life = shortest;
    type.longest_life = longest;
}

intro_scene::intro_scene()
    : gods{stream_at({340, 140}, flares), stream_at({460, 340}, sparks), stream_at({220, 340}, clouds)},
      heir(heir_stream()), deeds(deed_shower()) {}

void intro_scene::bob() {
    if (sinking_ ? scene_nilo_ < bob_depth : scene_nilo_ > 0) {
        scene_nilo_ += sinking_ ? bob_step : -bob_step;
    } else {
        // Sets the exact end value, which drops the rounding error of some hundred steps of 0.1,
        // and turns round.
        scene_nilo_ = sinking_ ? bob_depth : 0;
        sinking_ = !sinking_;
    }
}

void intro_scene::draw_sky(rt::canvas& target) const {
    target.sprite_tiled(spr::bg_gui_startup, 0, scene_corner + rt::vec2{0, scene_offset});
}

void intro_scene::draw_moon(rt::canvas& target) const {
    target.sprite(spr::ui_gui_startup_moon, 0, scene_centre + rt::vec2{0, scene_offset},
                  {.scale = {scene_moon, scene_moon}});
}

void intro_scene::draw_dreamer(rt::canvas& target) const {
    // The moon's scale drives both the slide and the sway. At 1 the dreamer is at the centre and
    // sways in full; at 0.5 the slide is (80, 120) and the sway is halved; at 0 the slide is
    // complete and the sway is gone.
    const rt::vec2 at = scene_centre + dreamer_slide * (1 - scene_moon) +
                        rt::vec2{0, scene_offset + scene_nilo_ * scene_moon};
    target.sprite(spr::ui_gui_startup_nilo, 0, at,
                  {.scale = {scene_moon, scene_moon}, .tint = dreamer_shade});
}

} // namespace nilo
