/*
 * Sends stars and meteors along straight lines that gather speed, then fades them out. Each
 * constructor picks one of the constant flight plans and a heading; on_create then adds the
 * equipment's bonuses and arms the fade, so an override has to call the base version. From there
 * on_end_step accelerates and moves the spell, and on_draw paints it with streaks or, for the
 * meteor, with flames. The shooting star also releases smaller stars from the place where it
 * began, one per firing of a second timer.
 */
#include "game/thoughts/flying_spells.h"

#include "game/player/player.h"
#include "game/presentation/fire_streak.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/spells.h"
#include "ids/art_pickups.h"
#include "ids/art_thoughts.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {

// Spells keep a reference to their plan, so a plan must outlive them; the constants below do, as
// they last for the whole run. The struct stands outside the unnamed namespace because the header
// declares it. A plan without the last two values suits a spell that draws no streaks.
struct flight_plan {
    thought source;
    rt::sprite_id sprite;
    rt::vec2 scale;
    int life_timer;
    int life;
    double fade_rate;
    double streak_width = 0;
    double first_trail = 0;
};

namespace {

constexpr double start_speed = 5;
// The top speed is the starting speed plus this. From 5, steps of 0.3 end after 34 frames at 15.2,
// slightly past 15, since the limit is tested before the step is added.
constexpr double speed_gain = 10;
constexpr double acceleration = 0.3;
constexpr double straight_down = 270;

constexpr double full_trail = 2;
// A trail that starts at 0 needs about twenty frames to reach full length; plans that start at
// full_trail skip this growth.
constexpr double trail_growth = 0.1;
constexpr rt::colour outer_streak{0x80, 0x80, 0xFF};
constexpr rt::colour inner_streak{0, 0, 0x99};

// clang-format off
//                                   source              picture                               scale     timer life fade  streak trail
constexpr flight_plan supernova_star{thought::supernova, spr::pa_tho_supernovastar_projectile, {2, 2},   0,    20,  0.1,  0.12,  0};
constexpr flight_plan shooting_star {thought::shooting,  spr::pa_tho_shootingstar,             {2, 2},   0,    40,  0.04, 0.12,  full_trail};
constexpr flight_plan bonus_star    {thought::shooting,  spr::pa_tho_shootingbonus,            {1, 1},   0,    40,  0.04, 0.06,  full_trail};
constexpr flight_plan meteor        {thought::meteor,    spr::pa_tho_meteorstorm_fire,         {1.5, 2}, 1,    40,  0.04};
// clang-format on

constexpr double meteor_slant = 20;
constexpr double meteor_tail_distance = 200;
constexpr rt::vec2 meteor_tail_scale{1.2, 6};
constexpr double flame_alpha = 0.4;
constexpr rt::vec2 flame_texture_corner{0, 512};

constexpr rt::vec2 shooting_start{-130, -300}; // From a kick that faces right.
constexpr double shooting_slant = 32;
// Has to differ from life_timer in the shooting_star plan, since both timers run on the same star.
constexpr int bonus_timer = 1;
constexpr int bonus_interval = 6;
constexpr int bonus_scatter = 30;

} // namespace

flying_spell::flying_spell(const rt::kind& own_kind, const flight_plan& plan, double heading)
    : spell(own_kind, plan.source), move_angle(heading), fire_trail(plan.first_trail), plan_(plan) {
    sprite = plan.sprite;
    scale = plan.scale;
    angle = heading;
}

// The bonus raises the starting and the top speed alike, so the gain stays 10: a bonus of 3 gives
// 8 and 18. Equipment is read here once, so a spell in flight keeps the speed it was created with.
void flying_spell::on_create() {
    spell::on_create();
    run_speed_ = start_speed + equipment().bonus_projspeed;
    run_max_ = run_speed_ + speed_gain;
    fade_after(plan_.life_timer, plan_.life + equipment().bonus_projduration, plan_.fade_rate);
}

// Speed grows before the move, so the first step already covers 5.3 without a bonus.
void flying_spell::on_end_step() {
    if (run_speed_ < run_max_) run_speed_ += acceleration;
    if (fire_trail < full_trail) fire_trail += trail_growth;
    move_to(position() + rt::polar(run_speed_, move_angle));
}

void flying_spell::on_draw(rt::canvas& target) {
    // The streaks go first so that the star covers their near end. They follow move_angle, while
    // the star itself is drawn without an angle and stays upright.
    fire_streak{plan_.streak_width, outer_streak, inner_streak}.draw(target, position(), move_angle,
                                                                     fire_trail, alpha);
    target.sprite(sprite, image_index, position(), {.scale = scale, .alpha = alpha});
}

pa_tho_supernovastar_projectile::pa_tho_supernovastar_projectile()
    : flying_spell(class_kind, supernova_star, 0) {}

void pa_tho_supernovastar_projectile::on_create() {
    // Replaces the heading of 0 from the constructor, so that each star of a supernova leaves in
    // its own random direction.
    head_toward(random().real(0, rt::full_turn));
    flying_spell::on_create();
}

// Headings are in degrees with 270 pointing down, so facing 1 gives 290, down and to the right,
// and facing -1 gives 250, down and to the left.
pa_tho_meteorstorm_projectile::pa_tho_meteorstorm_projectile(int facing)
    : flying_spell(class_kind, meteor, straight_down + meteor_slant * facing) {
    move_dir = facing;
    // Overrides the full heading that the base constructor stored: the flames are turned by the
    // slant alone, 20 or -20, while move_angle keeps the direction of flight.
    angle = meteor_slant * facing;
    knockback = true;
}

void pa_tho_meteorstorm_projectile::on_create() {
    flying_spell::on_create();
    play_sound(snd::se_tho_meteor);
    hit_every(rehit_frames);
}

void pa_tho_meteorstorm_projectile::on_draw(rt::canvas& target) {
    const rt::texture_shader flames{spr::pa_tho_scrolling_texture, position(), flame_texture_corner};
    // Draws one layer of flame. The shading is held in a local variable, so it ends with the call
    // and leaves the rock that is drawn in between unshaded.
    const auto fire = [&](rt::vec2 at, rt::vec2 size, const rt::shader& effect) {
        const auto shading = target.shade(effect);
        target.sprite(sprite, image_index, at, {.scale = size, .angle = angle, .alpha = flame_alpha * alpha});
    };
    // The order sets the layers: a long tail 200 behind the meteor, then the rock, then flames
    // over the rock, once with the scrolling texture and once plain. Every flame has 0.4 of the
    // meteor's alpha, so the rock shows through and all of it fades together.
    fire(position() - rt::polar(meteor_tail_distance, move_angle), meteor_tail_scale, flames);
    target.sprite(spr::pa_tho_meteorstorm_rock, image_index, position(),
                  {.scale = {static_cast<double>(move_dir), 1}, .alpha = alpha});
    fire(position(), scale, flames);
    fire(position(), scale, rt::no_shader{});
}

pa_tho_shootingstar::pa_tho_shootingstar(double heading) : flying_spell(class_kind, shooting_star, heading) {}

void pa_tho_shootingstar::on_create() {
    flying_spell::on_create();
    // Bonus stars start from here and not from the star, which has flown on by the time they
    // appear.
    origin_ = position();
    proj_bonus_ = equipment().bonus_shootingproj;
    timers.arm(bonus_timer, bonus_interval);
    play_sound(snd::se_lig_laser);
}

// Each firing spends one bonus star and arms the timer again. With a bonus of 2, two firings
// create stars and the third finds 0 and lets the timer rest. Other timers go to the base class,
// which handles the fade.
void pa_tho_shootingstar::on_timer(int fired) {
    if (fired != bonus_timer) return flying_spell::on_timer(fired);
    if (proj_bonus_ <= 0) return;
    --proj_bonus_;
    const auto scatter = [this] {
        return static_cast<double>(random().integer(-bonus_scatter, bonus_scatter));
    };
    // Each bonus star starts up to 30 away on either axis and takes this star's heading, so they
    // all fly in parallel.
    world().create<pa_tho_shootingbonus>(origin_ + rt::vec2{scatter(), scatter()}, attack_depth, move_angle);
    timers.arm(bonus_timer, bonus_interval);
}

pa_tho_shootingbonus::pa_tho_shootingbonus(double heading) : flying_spell(class_kind, bonus_star, heading) {}

// The star starts behind and above the kick, mirrored by the facing. Facing right, it begins 130
// to the left and 300 up and heads for 302 degrees; facing left, it begins 130 to the right and
// heads for 238.
void call_shooting_star(game& host, rt::vec2 kick_at) {
    const pc_all_nilo* player = player_of(host.world());
    if (!player || !buff_is_on(host.data.thoughts, thought::shooting)) return;
    const int facing = player->anim_dir;
    host.world().create<pa_tho_shootingstar>(kick_at + rt::vec2{shooting_start.x * facing, shooting_start.y},
                                             attack_depth, straight_down + shooting_slant * facing);
}

} // namespace nilo
