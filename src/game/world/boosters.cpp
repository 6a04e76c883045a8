/*
 * Two objects that take over the player's movement on contact. Each registers a collision handler
 * on creation and uses a timer of its own to ignore further contact for a while, since the player
 * may still overlap it. The pad sets an upward launch, while the ring sets dash, facing and push
 * together.
 */
#include "game/player/player.h"
#include "game/world/level_objects.h"
#include "ids/art_world.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

/// Launches the dreamer, with every air action to spare.
class ao_all_springpad final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_all_springpad"};

private:
    enum timer { recoil };
    static constexpr int pad_depth = 1400;
    static constexpr double launch_speed = 13;
    static constexpr int recoil_frames = 48;

    void on_create() override {
        depth = pad_depth;
        sprite = spr::ao_all_springpad_rest;
        collide_with<pc_all_nilo>([this](pc_all_nilo& player) {
            // Contact during the 48 frames of recoil does nothing; the same timer then brings back
            // the resting picture.
            if (timers.idle(recoil)) spring(player);
        });
    }

    void spring(pc_all_nilo& player) {
        player.launch(launch_speed);
        player.clear_pushes();
        player.airtime_reset();
        play_sound(snd::se_air_spring);
        play(spr::ao_all_springpad_sprung);
        timers.arm(recoil, recoil_frames);
    }

    void on_timer(int /*slot*/) override { sprite = spr::ao_all_springpad_rest; }
};

/// Forces a long, level dash in the direction that it faces.
class ao_all_speedring final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_all_speedring"};

private:
    enum timer { cooldown };
    static constexpr int cooldown_frames = 30;
    static constexpr int extra_dash_frames = 30;
    static constexpr dust_burst dust{.pairs = 8, .behind_drop = 20, .front_drop = 40, .setback = 32};

    // A ring that is mirrored in the room faces west.
    int direction() const { return scale.x < 0 ? -1 : 1; }

    void on_create() override {
        sprite = spr::ao_all_speedring;
        collide_with<pc_all_nilo>([this](pc_all_nilo& player) {
            // A dash that already goes the ring's way is left alone, without a longer time or a
            // new cooldown. One that goes the other way is turned round.
            const bool already_going = player.dashing && player.move_dir == direction();
            if (timers.idle(cooldown) && !already_going) boost(player);
        });
    }

    void boost(pc_all_nilo& player) {
        timers.arm(cooldown, cooldown_frames);
        // A dash under way is carried on rather than begun again, so it raises no second burst of
        // dust.
        if (!player.dashing) player.begin_dash(dust);
        player.face(direction());
        player.clear_pushes();
        // Set after clear_pushes, so that this push isn't among the ones cleared.
        player.forced(direction()) = true;
        // In mid-jump the vertical speed is taken away as well, or the dash would not be level.
        if (player.jumping) {
            player.forced_zero = true;
            player.jump_speed = 0;
        }
        // Push and dash get the same length so that they end together: a bonus of 10 gives 40
        // frames for both. They are armed after begin_dash, so that this length is the one that
        // counts.
        const int frames = equipment().bonus_dashtime + extra_dash_frames;
        player.timers.arm(pc_all_nilo::push_timer, frames);
        player.timers.arm(pc_all_nilo::dash_timer, frames);
    }

    // The near half goes over the dreamer.
    void on_draw_end(rt::canvas& target) override {
        target.sprite(spr::ao_all_speedring_front, image_index, position(), {.scale = scale});
    }
};

} // namespace

void register_boosters(rt::registry& kinds) {
    kinds.add<ao_all_springpad, ao_all_speedring>();
}

} // namespace nilo
