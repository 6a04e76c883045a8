/*
 * Flies a projectile along one of eight fixed courses. A launch turns the heading into a row of
 * the table, and that row gives the rocket its kind, its angle and its step. Tiles and the fuse
 * both end it through the death timer, so the firework is set off in one place, on_death. After
 * that the running removal timer marks it as exploded, and it neither moves nor draws.
 */
#include "game/enemies/air/rocket.h"
#include "game/enemies/air/air_enemies.h"
#include "game/presentation/explosions.h"
#include "game/presentation/fire_streak.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::air {
namespace {

struct course {
    rt::kind kind;
    int heading;
    rt::vec2 step;
};
constexpr int degrees_between_courses = 45;
// Must stay in order of heading, since launch_rocket finds a row by division: 135 / 45 is 3, the
// fourth row. A negative second step is upward. Diagonals move 3 on both axes, so they cover about
// 4.2 a frame against 3 on the straight.
constexpr std::array<course, 8> courses{{
    {{"ao_air_rocket_0_untracked", &damaging_enemies}, 0, {3, 0}},
    {{"ao_air_rocket_45_untracked", &damaging_enemies}, 45, {3, -3}},
    {{"ao_air_rocket_90_untracked", &damaging_enemies}, 90, {0, -3}},
    {{"ao_air_rocket_135_untracked", &damaging_enemies}, 135, {-3, -3}},
    {{"ao_air_rocket_180_untracked", &damaging_enemies}, 180, {-3, 0}},
    {{"ao_air_rocket_225_untracked", &damaging_enemies}, 225, {-3, 3}},
    {{"ao_air_rocket_270_untracked", &damaging_enemies}, 270, {0, 3}},
    {{"ao_air_rocket_315_untracked", &damaging_enemies}, 315, {3, 3}},
}};

constexpr int fuse_frames = 180;
constexpr int flicker_frames = 6;
constexpr double shortest_flame = 0.8;
constexpr double longest_flame = 1.2;
constexpr fire_streak flame{0.04, rt::white, rt::rgb(0xFF6600)};

constexpr enemy_row rocket_row =
    zone_row(zone, projectile_row({.sprite = spr::ao_air_rocket,
                                   .box = {-16, 15, -16, 15},
                                   .held = {{{.slot = enemy::death_timer, .above = 1}}}}));

/// Flies straight until it meets the tiles or its fuse burns down, and goes off in a harmless firework.
class rocket final : public enemy {
public:
    // The course is kept by reference, so the row must outlive the rocket, as the rows of the
    // constant table do.
    explicit rocket(const course& flown) : enemy(rocket_row, flown.kind), course_(flown) {}

private:
    enum slot { flicker = 1 };

    bool exploded() const { return timers.running(removal_timer); }

    void set_up() override {
        angle = course_.heading;
        timers.arm(flicker, flicker_frames);
        timers.arm(death_timer, fuse_frames);
    }

    void act() override {
        if (exploded()) return;
        const auto [across, down] = course_.step;
        if (across != 0) advance(x, across, body.check_side(body.beside(across)));
        if (down < 0) advance(y, down, body.check_above(body.top_bb + down));
        if (down > 0) advance(y, down, body.check_below(body.bottom_bb + down));
    }

    // A blocked step leaves the coordinate as it was and cuts the fuse to one frame. Each axis is
    // tested by itself, so a diagonal rocket that meets a wall can still move up or down in that
    // frame.
    void advance(double& coordinate, double step, bool blocked) {
        if (blocked)
            timers.arm(death_timer, 1);
        else
            coordinate += step;
    }

    void on_own_timer(int /*flicker*/) override {
        fire_trail_ = random().real(shortest_flame, longest_flame);
        timers.arm(flicker, flicker_frames);
    }

    void on_death() override {
        set_off_firework(world(), position(), depth - 1);
        remove_after(1);
    }

    void on_draw(rt::canvas& target) override {
        if (exploded()) return;
        flame.draw(target, position(), angle, fire_trail_, alpha);
        enemy::on_draw(target);
    }

    const course& course_;
    double fire_trail_ = 1;
};

} // namespace

void launch_rocket(rt::world& world, rt::vec2 from, int heading) {
    // A heading between two courses falls to the lower one, as 100 / 45 gives 2, the row for 90.
    // With 360 the index would be 8, and `at` throws.
    world.create<rocket>(from, projectile_depth,
                         courses.at(static_cast<std::size_t>(heading / degrees_between_courses)));
}

void register_rockets(rt::registry& kinds) {
    kinds.add_rows<rocket>(courses);
}

} // namespace nilo::air
