/*
 * Hangs a poster for an upgrade and unrolls it. A closed poster looks at intervals whether the
 * spirit of its slot still exists, and once that has gone it grows first in width and then in
 * length. One timer slot serves the waiting and another the growth. An open poster starts at full
 * size, so its timers soon run out with nothing to do.
 */
#include "game/progression/rewards/poster_tip.h"

#include "game/actor.h"
#include "game/progression/rewards/upgrade_spirit.h"
#include "ids/art_npcs.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <span>

namespace nilo {
namespace {

// The left edge of each of a poster's pictures.
constexpr std::array<double, 1> one_picture{0};
// With pictures 137 wide, these edges span -146 to -9 and 9 to 146, which puts the pair evenly on
// both sides of the pickup. That is why this poster's offset has an x of 0.
constexpr std::array<double, 2> two_pictures{-146, 9};

struct poster_row {
    rt::kind kind;
    apparel_slot slot;
    rt::sprite_id picture;
    rt::sprite_id roll;
    rt::vec2 size;
    std::span<const double> anchors = one_picture;
    rt::vec2 from_pickup{-64, -96};
};

using enum apparel_slot;
constexpr by_enum<apparel_slot, poster_row> posters{{{
    {{"ao_nor_postertip"}, body, spr::ao_nor_postertip_open, spr::ao_nor_postertip_roll, {130, 79}},
    {{"ao_psy_postertip"},
     feet,
     spr::ao_psy_postertip_open,
     spr::ao_psy_postertip_roll,
     {137, 94},
     two_pictures,
     {0, -96}},
    {{"ao_spa_postertip"}, head, spr::ao_spa_postertip_open, spr::ao_spa_postertip_roll, {135, 94}},
    {{"ao_air_postertip"}, neck, spr::ao_air_postertip_open, spr::ao_air_postertip_roll, {130, 79}},
}}};

constexpr int poster_depth = 1350;

/// A length that grows ever faster.
struct unfolding {
    // `value` is clamped to the goal and `speed` to `top_speed`, so neither overshoots.
    double value;
    double speed;
    double gain;
    double top_speed;

    /// False if it had already reached the goal.
    bool grow_to(double goal) {
        if (value >= goal) return false;
        value = std::min(value + speed, goal);
        speed = std::min(speed + gain, top_speed);
        return true;
    }
};

class poster_tip final : public actor {
public:
    explicit poster_tip(const poster_row& row) : actor(row.kind), row_(row) {}

    // Sets both lengths to their goals, so that `grow_to` returns false for each of them.
    void show_open() {
        width_.value = 1;
        drop_.value = row_.size.y;
    }

private:
    enum timer { waiting, opening };
    static constexpr int frames_between_looks = 30;

    void on_create() override { timers.arm(waiting, 1); }

    void on_timer(int slot) override {
        // The first look comes after 1 frame and later ones every 30, so the poster may start up
        // to 30 frames after the spirit has gone. The `||` chain keeps the order: the drop isn't
        // touched until the width has reached 1. When both are done no timer is armed, and the
        // poster stays as it is.
        if (slot == waiting && upgrade_spirit_exists(world(), row_.slot))
            timers.arm(waiting, frames_between_looks);
        else if (slot == waiting || width_.grow_to(1) || drop_.grow_to(row_.size.y))
            timers.arm(opening, 1);
    }

    void on_draw(rt::canvas& target) override {
        // While the width is 0 neither picture nor roll has any extent, so a waiting poster can't
        // be seen. The roll always sits at the lower edge of the part shown.
        const rt::rect shown{0, 0, row_.size.x * width_.value, drop_.value};
        int frame = 0;
        for (const double anchor : row_.anchors) {
            target.sprite_part(row_.picture, frame++, shown, {x + anchor, y});
            target.sprite(row_.roll, 0, {x + anchor, y + drop_.value}, {.scale = {width_.value, 1}});
        }
    }

    const poster_row& row_;
    unfolding width_{.value = 0, .speed = 0.01, .gain = 0.001, .top_speed = 0.04}; ///< Of the whole.
    // For a poster 79 high the drop goes from 14 to 79 in 28 steps.
    unfolding drop_{.value = 14, .speed = 1, .gain = 0.1, .top_speed = 4};         ///< In pixels.
};

} // namespace

void hang_poster(rt::world& world, apparel_slot slot, rt::vec2 pickup_at, bool open) {
    const poster_row& row = posters[slot];
    auto& poster = world.create<poster_tip>(pickup_at + row.from_pickup, poster_depth, row);
    if (open) poster.show_open();
}

void register_poster_tips(rt::registry& kinds) {
    kinds.add_rows<poster_tip>(posters);
}

} // namespace nilo
