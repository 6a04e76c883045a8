/*
 * Draws the boss's face from a constant table of sprites, each of which may hang on a wire that
 * shifts or turns it. The expression is held in the three fields of clown_face; pull_of converts
 * them into a shift and a turn for each piece at drawing time, so the table never changes. The
 * eyes move by one small step per call of glance_at, which therefore has to be called repeatedly
 * for them to travel.
 */
#include "game/enemies/air/boss/face.h"

#include "game/enemies/air/boss/anatomy.h"
#include "ids/art_air_boss.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo::air {
namespace {

/// What moves a piece of the puppet.
enum class wire { none, jaw, left_cheek, right_cheek, gaze, left_lock, right_lock, left_tip, right_tip };

struct piece {
    rt::sprite_id sprite;
    rt::colour shade;
    // Measured from the point given to draw, before any pull is added.
    rt::vec2 at;
    double angle = 0;
    wire pulled_by = wire::none;
};

constexpr rt::colour light = cloud_white;
constexpr rt::colour middle = rt::rgb(0xBEBEBE);
constexpr rt::colour dark = rt::rgb(0xA0A0A0);

constexpr rt::sprite_id crown = spr::ao_air_boss_crown;
constexpr rt::sprite_id hair = spr::ao_air_boss_cloud;
constexpr rt::sprite_id dimple = spr::ao_air_boss_dimple;
constexpr rt::sprite_id pupil = spr::ao_air_boss_pupil;
constexpr rt::sprite_id eyebrow = spr::ao_air_boss_eyebrow;

using enum wire;
/// From the back to the front.
constexpr auto puppet = std::to_array<piece>({
    {crown, light, {-65, -115}, 15},
    {crown, light, {20, -133}, 15},
    {hair, light, {-70, -67}, 35},
    {hair, light, {-10, -92}, 15},
    {hair, light, {55, -97}, -5},
    {hair, dark, {-110, -20}, 10, left_lock},
    {hair, dark, {110, -25}, 320, right_lock},

    {spr::ao_air_boss_head, light, {0, 0}},
    {spr::ao_air_boss_chin, light, {0, 133}, 0, jaw},
    {spr::ao_air_boss_cheek, light, {-72, 72}, 0, left_cheek},
    {spr::ao_air_boss_cheek, light, {72, 72}, 0, right_cheek},
    {dimple, middle, {-82, 87}, 0, left_cheek},
    {dimple, middle, {-71, 69}, 0, left_cheek},
    {dimple, middle, {-93, 66}, 0, left_cheek},
    {dimple, middle, {70, 82}, 0, right_cheek},
    {dimple, middle, {93, 80}, 0, right_cheek},
    {dimple, middle, {84, 62}, 0, right_cheek},
    {spr::ao_air_boss_nose, light, {0, 56}},

    {spr::ao_air_boss_eyeball, rt::white, {-34, 13}},
    {spr::ao_air_boss_eyeball, rt::white, {34, 13}},
    {pupil, middle, {-34, 11}, 0, gaze},
    {pupil, middle, {-30, 18}, 0, gaze},
    {pupil, middle, {-37, 19}, 0, gaze},
    {pupil, middle, {30, 12}, 0, gaze},
    {pupil, middle, {37, 11}, 0, gaze},
    {pupil, middle, {34, 19}, 0, gaze},
    {eyebrow, middle, {-50, -26}, 5},
    {eyebrow, middle, {-25, -20}, 330},
    {eyebrow, middle, {25, -20}, 30},
    {eyebrow, middle, {50, -26}, 350},

    {hair, dark, {-170, 0}, 340, left_tip},
    {hair, dark, {-110, 0}, 15, left_lock},
    {hair, dark, {170, 0}, 10, right_tip},
    {hair, dark, {110, 0}, 340, right_lock},
    {hair, light, {-65, -47}, -5},
    {hair, light, {5, -52}, 15},
    {hair, light, {65, -77}, 35},
    {crown, light, {-105, -90}, 15},
    {crown, light, {-15, -98}, 15},
    {crown, light, {70, -128}, 15},
});

struct pull {
    rt::vec2 shift{};
    double turn = 0;
};

// With mouth_offset 6 the chin drops by 6 and the cheeks move 6 toward each other. With hair_angle
// 10 both locks shift down by 5 and both tips by 10, while the left ones turn by 10 and the right
// ones by -10. Sway is rounded before its sign is flipped, so the two sides mirror each other
// exactly.
pull pull_of(wire pulled, const clown_face& face) {
    const double mouth = face.mouth_offset;
    const double sway = rt::round(face.hair_angle);
    const double half_sway = rt::round(face.hair_angle / 2);
    switch (pulled) {
    case none: break;
    case jaw: return {{0, mouth}};
    case left_cheek: return {{mouth, 0}};
    case right_cheek: return {{-mouth, 0}};
    case gaze: return {face.eye_offset};
    case left_lock: return {{0, half_sway}, sway};
    case right_lock: return {{0, half_sway}, -sway};
    case left_tip: return {{0, sway}, sway};
    case right_tip: return {{0, sway}, -sway};
    }
    // Reached for a piece on no wire, which stays at its place in the table.
    return {};
}

/// -1 or 1 for something well off to one side, else 0.
int lean_toward(double offset) {
    constexpr double straight_ahead = 80;
    // Exactly 80 still counts as straight ahead.
    return std::abs(offset) > straight_ahead ? rt::sign(offset) : 0;
}

/// A pupil that is already past the limit is not pulled back.
void roll(double& offset, int lean, double step, double limit) {
    // With no lean the offset steps back toward zero. It settles there only if it is a whole
    // multiple of the step; otherwise it would keep hopping across zero.
    if (lean == 0)
        offset -= rt::sign(offset) * step;
    else if (offset * lean < limit)
        offset += lean * step;
}

} // namespace

void clown_face::glance_at(rt::vec2 offset) {
    constexpr rt::vec2 step{1, 2};
    constexpr double tallest = 16;
    // The eye is narrower near its top and bottom.
    constexpr double widest = 10;
    constexpr double widest_off_level = 6;

    // Kept in a variable because it also picks the sideways limit below. For a target at (200, 0)
    // the pupils reach x = 10 after ten calls from the centre; for one at (200, 200) they stop at
    // x = 6 and, after eight calls, at y = 16.
    const int up_or_down = lean_toward(offset.y);
    roll(eye_offset.y, up_or_down, step.y, tallest);
    roll(eye_offset.x, lean_toward(offset.x), step.x, up_or_down == 0 ? widest : widest_off_level);
}

void clown_face::draw(rt::canvas& target, rt::vec2 at) const {
    // The table's order is the drawing order, so a row moved within it changes what covers what.
    for (const piece& each : puppet) {
        const pull moved = pull_of(each.pulled_by, *this);
        target.sprite(each.sprite, 0, at + each.at + moved.shift,
                      {.angle = each.angle + moved.turn, .tint = each.shade});
    }
}

} // namespace nilo::air
