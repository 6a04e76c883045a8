/*
 * Runs a car enemy whose sprite records how many passengers are left: full, half or empty. A
 * driving timer moves it, a stall timer holds it still after a crash, and a door timer swings the
 * door. A knockback ends a stall and starts the door, and when the door comes open a passenger is
 * created as an enemy of its own and the sprite moves down one state. An empty car no longer
 * watches the dreamer.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/walker.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo::air {
namespace {

constexpr pace loaded_pace{.top = 4, .gain = 1, .brake = 0.3};
constexpr pace empty_pace{.top = 1, .gain = 1, .brake = 0.3};
constexpr int stall_frames = 60;
constexpr double notice_range = 320;

constexpr int door_step_frames = 12;
constexpr rt::vec2 ejection_speed{5, -6};

constexpr rt::vec2 axle{26, 23};
constexpr double degrees_per_pixel = 3;
constexpr int bob_reach = 3;

constexpr enemy_row car_row = zone_row(zone, on_foot({.sprite = spr::ao_air_clowncar_full,
                                                      .cr_value = 4,
                                                      .hp_base = 80,
                                                      .box = {-42, 31, -16, 15},
                                                      .held = {{{.slot = 0, .above = 0}}},
                                                      .reaction = walker_reaction(6)}));

/// Drives at the dreamer, and loses one of its two passengers to every knockback. With nobody at the wheel it
/// crawls straight on, until a wall wrecks it.
class clown_car final : public walker {
public:
    explicit clown_car(const enemy_variant& variant) : walker(car_row, variant) {}

private:
    enum slot { stall = 0, door = 1, driving = 2 };
    // The order matters, because draw_body() passes the value as the picture number of the door
    // sprite.
    enum door_frame { shut, ajar, open };

    bool empty() const { return sprite == spr::ao_air_clowncar_empty; }

    void set_up() override { start_walking(driving); }

    void on_own_timer(int fired) override {
        switch (fired) {
        case stall: restart(); break;
        case door: swing_door(); break;
        default: walker::on_own_timer(fired);
        }
    }

    void on_walk() override {
        if (timers.running(stall)) return;
        const step_outcome outcome = walk();
        // Only a free step turns the hubcaps, so they stand still against a wall. At a speed of 4,
        // 12 degrees go into the stride.
        if (outcome == step_outcome::free) tire_rotation_ -= tile_body::stride(degrees_per_pixel * run_speed);
        // Steering still follows a crash in the same call and may build up speed again, which is
        // why restart() clears it a second time.
        if (outcome == step_outcome::wall) crash();
        if (!knockback) steer(facing(), empty() ? empty_pace : loaded_pace);
    }

    void crash() {
        // An empty car is wrecked only when it moves the way it faces. Knocked backward into a
        // wall, it stalls like a loaded one.
        if (empty() && facing() == heading()) {
            attackable = false;
            timers.stop(flinch_timer);
            doom();
        } else {
            timers.arm(stall, stall_frames);
            run_speed = 0;
        }
        sound_off_once(row().hurt_snd);
    }

    void restart() {
        run_speed = 0;
        if (empty()) return;
        if (gap_to_player() < notice_range)
            watch_player();
        else
            face(-facing());
    }

    void act() override {
        fall();
        if (knockback || timers.running(stall)) return;
        if (!empty()) watch_player();
        // The offset counts 1, 2, 3, then turns and runs down to -3, so one full bob takes 12
        // steps.
        if (y_offset_ * offset_dir_ >= bob_reach) offset_dir_ = -offset_dir_;
        y_offset_ += offset_dir_;
    }

    void on_knocked_back() override {
        // The walker's handling may turn the car, so the old facing is kept and given back to an
        // empty one, which has to go straight on.
        const int faced = facing();
        walker::on_knocked_back();
        if (empty()) face(faced);
        // on_walk() does nothing during a stall, so a stalled car would not move with the blow.
        timers.stop(stall);
        timers.arm(door, 1);
    }

    // From shut, the door is ajar one frame after the blow, open 12 frames later, and shut after
    // 12 more. Shutting arms no timer, so it rests until the next knockback.
    void swing_door() {
        if (door_frame_ == open) {
            door_frame_ = shut;
            return;
        }
        door_frame_ = door_frame_ == shut ? ajar : open;
        timers.arm(door, door_step_frames);
        if (door_frame_ == open && !empty()) eject_passenger();
    }

    // The rider starts out in the middle of a knockback, with the flag, the flinch timer and the
    // speeds set by hand, and takes over the car's facing, frozen state and experience.
    void eject_passenger() {
        sprite = sprite == spr::ao_air_clowncar_full ? spr::ao_air_clowncar_half : spr::ao_air_clowncar_empty;

        enemy& rider = passengers.summon(world(), position());
        rider.face(facing());
        rider.alpha = 1;
        rider.asleep = false;
        rider.frozen = frozen;
        rider.experience = experience;
        rider.knockback = true;
        rider.timers.arm(flinch_timer, newborn_flinch);
        rider.run_speed = ejection_speed.x;
        rider.jump_speed = ejection_speed.y;
    }

    void draw_body(rt::canvas& target) override {
        for (const int side : {-1, 1}) {
            // The wheels ignore the bob and stay on the road, while the body and the door share
            // the sprung position.
            const rt::vec2 hub{x + side * axle.x, y + axle.y};
            target.sprite(spr::ao_air_clowncar_tire, 0, hub, {.alpha = alpha});
            target.sprite(spr::ao_air_clowncar_hubcap, 0, hub, {.angle = tire_rotation_, .alpha = alpha});
        }
        const rt::vec2 sprung{x, y + y_offset_};
        target.sprite(sprite, image_index, sprung, {.scale = scale, .alpha = alpha});
        target.sprite(spr::ao_air_clowncar_door, door_frame_, sprung, {.scale = scale, .alpha = alpha});
    }

    double tire_rotation_ = 0;
    int y_offset_ = 0;
    int offset_dir_ = 1;
    door_frame door_frame_ = shut;
};

} // namespace

void register_clown_cars(rt::registry& kinds) {
    clown_cars.add_to<clown_car>(kinds);
}

} // namespace nilo::air
