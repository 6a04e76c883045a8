/*
 * Keeps collected stars circling the dreamer, evenly spaced, until a harmful touch makes them
 * fade. orbit_collected_star() adds a star while there is room and otherwise renews those in
 * orbit. Each star has a current and a target angle: space_evenly() sets the targets whenever a
 * star joins or goes, and on_end_step() turns both angles while the current one glides towards its
 * target.
 */
#include "game/thoughts/satellite_star.h"

#include "game/families/opponent.h"
#include "game/player/figure.h"
#include "game/player/hurt.h"
#include "game/player/player.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/spells.h"
#include "ids/art_thoughts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr double size = 2;
constexpr double orbit_radius = 50;
constexpr double radius_growth = 4;
constexpr double orbit_speed = 4;
constexpr double glide_speed = 2;
constexpr int slow_rehit_frames = 60;
constexpr double fade_rate = 0.04;

} // namespace

// Targets are counted back from the first star's current angle. With three stars and the first at
// 90, they become 90, -30 and -150. A lone star needs no spacing and keeps its target.
void pa_tho_satellitestar::space_evenly(const rt::world& world) {
    const int stars = world.count<pa_tho_satellitestar>();
    if (stars < 2) return;
    double place = world.first<pa_tho_satellitestar>()->theta_current_;
    for (pa_tho_satellitestar& star : world.all<pa_tho_satellitestar>()) {
        star.theta_target_ = place;
        place -= 360.0 / stars;
    }
}

void pa_tho_satellitestar::on_create() {
    spell::on_create();
    attached = true;
    sprite = spr::pa_tho_satellitestar;
    scale = {size, size};
    make_melee();
    hit_every(slow_rehit_frames);
    const pc_all_nilo* dreamer = caster();
    if (!dreamer) return;
    move_to(dreamer->position());
    space_evenly(world());
    // A new star begins at its assigned place; without this it would glide there from angle 0.
    theta_current_ = theta_target_;
    collide_with<opponent>([this](const opponent& touched) {
        if (touch_is_harmful(touched)) strike();
    });
}

// While the guard timer runs, further touches are ignored. A strike during a fade arms the guard
// again but does not restart the fade.
void pa_tho_satellitestar::strike() {
    if (timers.running(guard_timer)) return;
    timers.arm(guard_timer, equipment().bonus_invulntime);
    if (timers.idle(fade_timer)) fade_after(fade_timer, 1, fade_rate);
}

// The guard timer is left running, so a renewed star can still be immune to touches for a moment.
void pa_tho_satellitestar::refresh() {
    alpha = 1;
    timers.stop(fade_timer);
}

// The base class goes first because it may end the star; the remaining ones then spread out to
// close the gap.
void pa_tho_satellitestar::on_timer(int fired) {
    spell::on_timer(fired);
    if (!alive()) space_evenly(world());
}

void pa_tho_satellitestar::on_end_step() {
    const pc_all_nilo* dreamer = caster();
    if (!dreamer) return;
    // Starting from 2, the star spirals outwards and reaches 50 after 12 frames.
    if (radius_ < orbit_radius) radius_ += radius_growth;
    const double astray = rt::angle_difference(theta_current_, theta_target_);
    if (std::abs(astray) > glide_speed)
        theta_current_ -= glide_speed * rt::sign(astray);
    else
        theta_current_ = theta_target_;
    // Both angles turn alike, so the orbit never changes the gap; only the glide does, by 2
    // degrees a frame. A gap of 120 closes in 60 frames. Falling angles run clockwise on screen.
    theta_current_ -= orbit_speed;
    theta_target_ -= orbit_speed;
    move_to(dreamer->position() + rt::vec2{rt::round(radius_ * rt::sin_degrees(theta_current_)),
                                           rt::round(radius_ * rt::cos_degrees(theta_current_))});
}

void pa_tho_satellitestar::on_draw(rt::canvas& target) {
    const pc_all_nilo* dreamer = caster();
    if (!dreamer) return;
    const auto effect = target.shade(timers.running(guard_timer) ? rt::shader{hurt_tint} : rt::no_shader{});
    target.sprite(spr::ao_all_star_satellite, image_index, dreamer->position(),
                  {.angle = theta_current_, .alpha = alpha});
    draw_self(target);
}

void orbit_collected_star(game& host) {
    rt::world& world = host.world();
    if (!buff_is_on(host.data.thoughts, thought::satellite)) return;
    // The position given does not matter, since on_create() moves the star to the dreamer.
    if (world.count<pa_tho_satellitestar>() < host.data.equipment.bonus_satelliteorb)
        world.create<pa_tho_satellitestar>({}, attack_depth);
    else
        for (pa_tho_satellitestar& star : world.all<pa_tho_satellitestar>()) star.refresh();
}

} // namespace nilo
