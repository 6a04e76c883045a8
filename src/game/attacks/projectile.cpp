/*
 * Flies a thrown shot from creation to fade, driven by the constant row it was built from, and
 * lets it cast a black echo. Creation settles the hits, then the flight, then the fade timer; only
 * a source goes on to its start offset, its sounds and the one-frame eclipse timer. A launcher can
 * therefore still turn the shot after creating it, as the fan does, and the echo made later copies
 * the finished heading.
 */
#include "game/attacks/projectile.h"

#include "game/player/player.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/thought_credit.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double echo_alpha = 0.4;
constexpr double largest_move_factor = 2;

} // namespace

projectile::projectile(const concept_shot& row, role part)
    : attack(part == role::echo ? row.echo_kind : row.kind), path{.echo = part == role::echo}, row_(row) {}

void projectile::on_create() {
    // Comes first because the flight copies this direction, and a source uses it to mirror its
    // scale.
    move_dir = player_facing(world());
    sprite = path.echo ? row_.echo_sprite : row_.sprite;
    set_up_hits();
    set_up_flight();
    if (row_.hit_period > 0) hit_every(row_.hit_period);
    fade_after(life_timer, full_life(), path.echo ? row_.echo_fade_step : row_.fade_step);
    if (path.echo) {
        alpha = echo_alpha;
        tint = rt::black;
    } else {
        appear_as_source();
    }
}

// A life of 45 with a duration bonus of 10 gives 55 frames, while a row whose life doesn't grow
// ignores the bonus.
int projectile::full_life() const {
    return (path.echo ? row_.echo_life : row_.life) + (row_.life_grows ? equipment().bonus_projduration : 0);
}

void projectile::set_up_hits() {
    damage_rule rule =
        row_.damage.value_or(row_.charged ? charged_damage(row_.family) : basic_damage(row_.family));
    // Overwrites the attribute for a row's own damage as well as for the family's, so an echo
    // grows with mastery in either case.
    rule.grows_with = path.echo ? attribute::mastery : attribute::intelligence;
    join_concept(row_.family, rule);
    if (path.echo ? row_.echo_steals : row_.steals) steal_as_charged();
    knockback = row_.knocks_back && !path.echo;
    if (path.echo) ele_affinity = element::tho;
}

void projectile::set_up_flight() {
    const equipment_record& worn = equipment();
    path.motion_type = row_.path.value_or(
        static_cast<trajectory>(row_.charged ? worn.concept_chargedmotion : worn.concept_basicmotion));
    // Settled once per shot, so the shots of one fan may fly differently. An echo may draw here
    // too, but pass_on then replaces its draw with the source's path.
    if (path.motion_type == trajectory::random)
        path.motion_type = static_cast<trajectory>(
            random().integer(index_of(trajectory::straight), index_of(trajectory::rebound)));

    path.move_dir = move_dir;
    path.run_speed = row_.speed + worn.bonus_projspeed;
    const int loop_frames = (path.echo ? row_.echo_loop_frames : row_.loop_frames) + worn.bonus_projduration;
    // With a full turn of 360 degrees, 70 frames at speed 7 give 1.36, while 130 frames at speed
    // 10 would give 3.61 and are held at 2.
    path.move_factor = std::min(loop_frames * path.run_speed / rt::full_turn, largest_move_factor);
    path.wander_anew(random());
}

void projectile::appear_as_source() {
    alpha = row_.alpha;
    scale = {row_.size * (row_.mirrored ? move_dir : 1), row_.size};
    move_to(position() + ahead(row_.start));
    // The roll waits for the first frame, so that the echo takes the heading that a fan gives.
    timers.arm(eclipse_timer, 1);

    play_sound(row_.sound);
    if (row_.whirring && !world().sound().is_playing(row_.whirring))
        whirring_.emplace(world().sound(), position(), data().volume.vol_se)
            .play(row_.whirring, {.loop = true});
}

void projectile::aim(double degrees) {
    path.move_angle = degrees;
    // Facing left the tilt changes sign: 30 degrees above straight ahead becomes an angle of -30,
    // while the heading in the path stays 30.
    angle = row_.upright ? 0 : degrees * move_dir;
}

void projectile::head(int facing, double degrees) {
    move_dir = path.move_dir = facing;
    aim(degrees);
}

void projectile::on_timer(int slot) {
    if (slot == eclipse_timer)
        roll_eclipse();
    else
        attack::on_timer(slot);
}

void projectile::on_step() {
    if (const pc_all_nilo* player = player_of(world())) path.step(*this, *player);
    if (row_.upright) angle = 0;
    if (whirring_) whirring_->move_to(position());
}

void projectile::on_draw(rt::canvas& target) {
    draw_self(target);
}

// Runs for a source only, since echoes never arm the eclipse timer, so an echo casts none of its
// own. At a chance of 0 the strict comparison can't succeed.
void projectile::roll_eclipse() {
    const bool lucky = random().real(0, 100) < equipment().concept_eclipsechance;
    if (!lucky || !buff_is_on(data().thoughts, thought::eclipse)) return;

    rt::instance* made = world().create(row_.echo_kind, {x, y + echo_drop}, depth);
    if (made) pass_on(*rt::instance_cast<projectile>(made));
}

void projectile::pass_on(projectile& echo) const {
    echo.path.motion_type = path.motion_type;
    echo.head(move_dir, path.move_angle);
    echo.scale = scale;
    // Must follow head, which sets the angle from the heading. A shot that leans by 15 but flies
    // straight ahead has heading 0, and its echo would otherwise lie flat.
    echo.angle = angle;
}

void projectile::on_kill_credit() {
    if (!row_.credits) return;
    if (path.echo) credit_thought(game(), thought::eclipse);
    attack::on_kill_credit();
}

projectile* launch(rt::world& world, const concept_shot& thrown, rt::vec2 at, int depth) {
    return rt::instance_cast<projectile>(world.create(thrown.kind, at, depth));
}

void throw_fan(rt::world& world, const concept_shot& thrown, const projectile_fan& fan) {
    for (int number = 1; number <= fan.count; ++number) {
        projectile* made = launch(world, thrown, fan.origin, fan.depth);
        if (!made) continue;
        projectile& shot = *made;
        // Centres the fan: three shots 10 degrees apart head -10, 0 and 10, and two head -5 and 5.
        // Dividing by 2.0 keeps the half step of an even count.
        const double heading = (number - (fan.count + 1) / 2.0) * fan.spread;
        if (fan.steers)
            shot.aim(heading);
        else
            shot.angle = heading * shot.move_dir;
        if (fan.reach == 0) continue;
        // A steering shot starts out along its heading; one that only leans starts out along its tilt, which
        // a leftward fan turns the other way, so that there the one leaning up starts lowest.
        const rt::vec2 out = rt::polar(fan.reach, fan.steers ? heading : shot.angle);
        shot.move_to(fan.origin + rt::vec2{out.x * shot.move_dir, out.y});
    }
}

} // namespace nilo
