/*
 * Animates an audience of skulls, each drawn beneath its candle, from a table with one row per
 * kind. Three timers run independently for bobbing, looking and laughing, and each handler arms
 * its own timer again, without which that motion would stop. Looking picks a pose from the row,
 * which drawing then uses.
 */
#include "game/player/player.h"
#include "game/scenery/scenery.h"
#include "ids/art_con_scenery.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

struct skull_pose {
    rt::sprite_id sprite;
    // Horizontal scale: 1 draws the sprite as it is, -1 flips it.
    int facing = 1;
};

struct skull_row {
    rt::kind kind;
    rt::sprite_id candle;
    std::array<skull_pose, 8> poses; ///< Toward the right, and on round counterclockwise.
};

constexpr int mirrored = -1;
// The order of the poses is the order of the sectors in look. The foreground row shows one and the
// same pose for its last three, which are the downward ones.
constexpr auto skulls = std::to_array<skull_row>({
    {{"ao_con_skull_background"},
     spr::ao_con_skull_background,
     {{{spr::ao_con_skull_side, mirrored},
       {spr::ao_con_skull_updiagonal, mirrored},
       {spr::ao_con_skull_up},
       {spr::ao_con_skull_updiagonal},
       {spr::ao_con_skull_side},
       {spr::ao_con_skull_downdiagonal},
       {spr::ao_con_skull_down, mirrored},
       {spr::ao_con_skull_downdiagonal, mirrored}}}},
    {{"ao_con_skull_foreground"},
     spr::ao_con_skull_foreground,
     {{{spr::ao_con_skull_side, mirrored},
       {spr::ao_con_skull_frontdiagonal, mirrored},
       {spr::ao_con_skull_frontup},
       {spr::ao_con_skull_frontdiagonal},
       {spr::ao_con_skull_side},
       {spr::ao_con_skull_frontup, mirrored},
       {spr::ao_con_skull_frontup, mirrored},
       {spr::ao_con_skull_frontup, mirrored}}}},
});

/// Bobs, watches the dreamer, and now and then laughs.
class skull final : public actor {
public:
    explicit skull(const skull_row& row) : actor(row.kind), row_(row) { sprite = row.candle; }

private:
    enum timer { bobbing, looking, laughing };
    static constexpr int bob_reach = 5;
    static constexpr int bob_frames = 6;
    static constexpr int look_frames = 30;
    static constexpr int mood_frames = 180;

    void on_create() override {
        y_origin_ = y;
        // Random offsets and first delays keep the skulls from moving in unison.
        y += random().integer(-bob_reach, bob_reach);
        move_dir_ = random().choose({-1, 1});
        laughter_ = random().choose({false, true});
        image_index = random().integer(0, frame_count() - 1);
        timers.arm(bobbing, bob_frames);
        timers.arm(looking, random().integer(1, look_frames));
        timers.arm(laughing, random().integer(1, mood_frames + 1));
    }

    void on_timer(int slot) override {
        switch (slot) {
        case bobbing: bob(); break;
        case looking: look(); break;
        case laughing: laughter_ = random().choose({false, true}); timers.arm(laughing, mood_frames);
        }
    }

    void bob() {
        // Multiplying by the direction lets one test serve both ends. At offset 5 going up in
        // value, 5 < 5 fails and only the direction turns; the next call moves to 4. The skull
        // thus rests for one extra interval at each end.
        if ((y - y_origin_) * move_dir_ < bob_reach)
            y += move_dir_;
        else
            move_dir_ = -move_dir_;
        timers.arm(bobbing, bob_frames);
    }

    void look() {
        constexpr double sector = 45;
        constexpr double first_sector_begins = -22;
        // Armed before the early return, so that a skull without a player keeps its pose and looks
        // again later.
        timers.arm(looking, look_frames);
        const pc_all_nilo* player = player_of(world());
        if (!player) return;

        // Sector 0 begins at -22, so that it lies around straight right. A heading of 90 gives 112
        // / 45, rounded down to 2, the upward pose; 338 gives 8, which the remainder wraps to 0.
        const double heading = rt::direction(position(), player->position());
        const skull_pose& pose =
            row_.poses[rt::floor_to_int((heading - first_sector_begins) / sector) % row_.poses.size()];
        skull_sprite_ = pose.sprite;
        scale.x = pose.facing;
    }

    void on_draw(rt::canvas& target) override {
        // A skull that is not laughing stays on image 0. The candle comes second and so covers it.
        target.sprite(skull_sprite_, laughter_ ? image_index : 0, position(), {.scale = {scale.x, 1}});
        draw_self(target);
    }

    // A reference into the table, whose rows must outlive the skull.
    const skull_row& row_;
    rt::sprite_id skull_sprite_ = spr::ao_con_skull_down;
    double y_origin_ = 0;
    int move_dir_ = 1;
    bool laughter_ = false;
};

} // namespace

void register_skulls(rt::registry& kinds) {
    kinds.add_rows<skull>(skulls);
}

} // namespace nilo
