/*
 * Runs the cannons on the ground, the walls and the ceiling with one class and a table. Each entry
 * of the table joins a set of names to a stats row and three possible shots. Registration hands
 * the entry to the launcher, which picks the shot by its current picture whenever its timer fires.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/air/rocket.h"
#include "ids/art_air_enemies.h"
#include "runtime/numbers.h"

#include <functional>

namespace nilo::air {
namespace {

struct shot {
    int heading;
    rt::vec2 offset;
};

struct mounting {
    const enemy_trio* names;
    enemy_row row;
    shot straight;
    shot in_frame_1;
    shot in_frame_3;
};

constexpr enemy_row launcher_row(rt::sprite_id sprite) {
    return zone_row(zone, {.sprite = sprite,
                           .cr_value = 2,
                           .hp_base = 40,
                           .box = {-16, 15, -16, 15},
                           .held = {{{.slot = 0, .above = 1}}},
                           .hits = {.wakes = false}});
}

// clang-format off
constexpr mounting mountings[] = {
    {&ground_launchers,     launcher_row(spr::ao_air_groundlauncher),
        { 90, {  0, -30}}, { 45, { 18, -24}}, {135, {-18, -24}}},
    {&left_wall_launchers,  launcher_row(spr::ao_air_leftwalllauncher),
        {  0, { 27,  -3}}, {315, { 18,  15}}, { 45, { 18, -21}}},
    {&right_wall_launchers, launcher_row(spr::ao_air_rightwalllauncher),
        {180, {-27,  -3}}, {135, {-18, -21}}, {225, {-18,  15}}},
    {&ceiling_launchers,    launcher_row(spr::ao_air_ceilinglauncher),
        {270, {  0,  30}}, {225, {-18,  24}}, {315, { 18,  24}}},
};
// clang-format on

constexpr int first_shot = 10;
constexpr int reload_frames = 60;
// Each picture lasts as long as a reload. Starting halfway through one, it shows its aim well before a shot.
constexpr double first_picture = 0.5;

/// A cannon that swivels through three directions, and fires a rocket wherever it points.
class launcher final : public enemy {
public:
    launcher(const enemy_variant& variant, const mounting& mounted)
        : enemy(mounted.row, variant), mounting_(mounted) {}

private:
    enum slot { firing = 0 };

    void set_up() override {
        // With a picture lasting 60 frames, the first shot at frame 10 falls at about 0.67, still
        // in picture 0, and the next, at frame 70, at about 1.67, in picture 1.
        image_index = first_picture;
        timers.arm(firing, first_shot);
    }

    const shot& aim() const {
        // The index carries a fraction, so it is rounded down first. Pictures 0 and 2 both mean
        // the straight shot.
        switch (rt::floor_to_int(image_index)) {
        case 1: return mounting_.in_frame_1;
        case 3: return mounting_.in_frame_3;
        default: return mounting_.straight;
        }
    }

    void on_own_timer(int /*firing*/) override {
        // Re-armed even while asleep, so the shots keep their place within the pictures.
        timers.arm(firing, reload_frames);
        if (asleep) return;
        launch_rocket(world(), position() + aim().offset, aim().heading);
    }

    const mounting& mounting_;
};

} // namespace

void register_launchers(rt::registry& kinds) {
    // The reference wrapper lets every launcher refer to the table's own entry, which lives as
    // long as the program.
    for (const mounting& each : mountings) each.names->add_to<launcher>(kinds, std::cref(each));
}

} // namespace nilo::air
