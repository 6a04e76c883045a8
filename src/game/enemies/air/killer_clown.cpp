/*
 * Runs a walking enemy that alternates between stalking and firing a burst, and defines the shot
 * he fires. One routine timer drives the cycle, and the sprite decides what its firing means: the
 * end of a walk, or the next shot. After the burst the timer is left idle, and the end of the
 * standing animation sends him walking again. A knockback or shove cuts in by starting a short
 * walk.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/walker.h"
#include "game/enemies/zap_shot.h"
#include "game/player/player.h"
#include "ids/art_air_enemies.h"
#include "runtime/numbers.h"

namespace nilo::air {
namespace {

constexpr enemy_row shot_row = zone_row(zone, zap_shot_row({.sprite = spr::ao_air_killshot}));
constexpr zap_rules kill_shot{.zap = spr::ao_air_killzap, .speed = 6, .flight_frames = 30};

class ao_air_killshot_untracked final : public zap_shot {
public:
    static constexpr rt::kind class_kind{"ao_air_killshot_untracked", &damaging_enemies};

    ao_air_killshot_untracked() : zap_shot(shot_row, kill_shot) {}
};

constexpr pace stalk{.top = 3, .gain = 0.3, .brake = 0.2};
constexpr double turning_slack = 100;

constexpr int shortest_walk = 96;
constexpr int walk_beat = 24;
constexpr int most_extra_beats = 4;
constexpr int walk_after_hit = 30;
constexpr int aiming_frames = 18;

constexpr int barrage = 6;
constexpr int frames_per_shot = 6;
constexpr int firing_frame = 3;
constexpr rt::vec2 muzzle{26, -10};
constexpr int cone = 90;
constexpr int lowest_shot_right = 315;
constexpr int lowest_shot_left = 225;

constexpr enemy_row clown_row = zone_row(zone, on_foot({.sprite = spr::ao_air_killerclown_walk,
                                                        .cr_value = 2,
                                                        .hp_base = 40,
                                                        .box = {-20, 35, -12, 12},
                                                        .reaction = walker_reaction(stalk.top)}));

/// Stalks the dreamer, and stops now and then to empty his gun. Any hit interrupts him.
class killer_clown final : public walker {
public:
    explicit killer_clown(const enemy_variant& variant) : walker(clown_row, variant) {}

private:
    enum slot { routine = 0, walking = 1 };

    bool standing() const { return sprite == spr::ao_air_killerclown_stand; }
    // Gives 96, 120, 144, 168 or 192 frames.
    int roll_walk() const { return shortest_walk + walk_beat * random().integer(0, most_extra_beats); }

    void walk_for(int frames) {
        play(spr::ao_air_killerclown_walk);
        timers.arm(routine, frames);
    }

    void set_up() override {
        walk_for(roll_walk());
        start_walking(walking);
    }

    void on_walk() override { run(stalk, !standing()); }

    void act() override {
        fall();
        // Waking first, he turns to the dreamer in the step that brings him into view.
        wake_in_view();
        if (!asleep && !knockback) watch_player_beyond(turning_slack);
    }

    void on_own_timer(int fired) override {
        if (fired != routine) {
            walker::on_own_timer(fired);
        } else if (!standing()) {
            // If he is inactive or knocked back, he keeps the walking sprite, and the timer tries
            // again 18 frames later. Otherwise those frames are the pause before his first shot.
            if (active() && !knockback) play(spr::ao_air_killerclown_stand);
            timers.arm(routine, aiming_frames);
        } else if (bullet_barrage_ > 0) {
            fire();
        } else {
            // Refills the burst without arming the timer, which leaves the rest of the animation
            // to play out and end the stand.
            bullet_barrage_ = barrage;
        }
    }

    void fire() {
        auto& shot = world().create<ao_air_killshot_untracked>(ahead(muzzle), projectile_depth);
        const int raised = random().integer(0, cone);
        // Facing right, the angle runs from 315 to 405, which is 45 degrees to either side of 360,
        // straight ahead. Facing left, it runs from 225 down to 135, around 180.
        shot.angle = facing() > 0 ? lowest_shot_right + raised : lowest_shot_left - raised;
        --bullet_barrage_;
        // Going back to this picture at every shot keeps the animation from ending before the
        // burst does.
        image_index = firing_frame;
        timers.arm(routine, frames_per_shot);
    }

    void on_animation_end() override {
        if (!standing()) return;
        walk_for(roll_walk());
        watch_player();
    }

    void on_knocked_back() override {
        walk_for(walk_after_hit);
        walker::on_knocked_back();
    }

    void on_shoved() override {
        walk_for(walk_after_hit);
        walker::on_shoved();
    }

    // Not reset by a hit: interrupted after two shots, he has four left for his next stop.
    int bullet_barrage_ = barrage;
};

} // namespace

void register_killer_clowns(rt::registry& kinds) {
    killer_clowns.add_to<killer_clown>(kinds);
    kinds.add<ao_air_killshot_untracked>();
}

} // namespace nilo::air
