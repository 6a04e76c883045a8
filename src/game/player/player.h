#pragma once

#include "game/actor.h"
#include "game/player/charge_halo.h"
#include "game/player/form.h"
#include "game/player/ghost_trail.h"
#include "game/player/hover_meter.h"
#include "game/player/motion.h"
#include "game/player/player_particles.h"
#include "game/player/pose.h"

namespace nilo {

/// The blow that an enemy's touch lands one frame later, unless the dreamer strikes first.
struct pending_hit {
    rt::instance_id enemy = rt::instance_id::none;
    double damage = 0;
};

/// The dreamer, in whichever form. It holds the state and hands each event to the part that deals with it:
/// actions.h, movement.h, hurt.h, pose.h, figure.h and the thoughts.
class pc_all_nilo : public actor, public player_motion {
public:
    static constexpr rt::kind class_kind{"pc_all_nilo"};
    static constexpr int standing_depth = 400;
    static constexpr int dash_cooldown = 12;

    enum slot {
        push_timer = 1,
        dash_timer = 2, ///< The dash, then its cooldown.
        hit_timer = 3,
        run_timer = 4, ///< Fires every frame while there is sideways motion.
        left_arm_timer = 5,
        right_arm_timer = 6,
        cast_timer = 7,
        thought_timer = 9, ///< Fires every frame.
        wall_grace_timer = 10,
        invulnerable_timer = 11,
    };

    const player_form& form;
    tile_body body{*this, form.box};
    player_pose pose;
    player_particles particles{*this};
    hover_meter hover;
    charge_halo charge;
    ghost_trail ghosts;
    pending_hit hit;

    bool invincible = false;             ///< Star power.
    by_enum<thought, int> buff_duration; ///< Frames left of each timed buff.
    int notreal_cooldown = 0;            ///< Frames left of the healing that follows a kill.
    rt::vec2 carried_by;                 ///< The sum of the shifts of all the seamless gates crossed.

    bool invulnerable() const { return timers.running(invulnerable_timer); }
    /// Conversations, cutscenes and transitions take the controls away.
    bool held_still() const;
    bool moved_since_drawn() const { return x != drawn_x_; }

    /// Puts the bottom row of the box at `feet`.
    void stand_at(rt::vec2 feet) { move_to({feet.x, feet.y - body.bottom_bb}); }
    /// How long a thought takes to channel.
    int channel_frames() const;
    /// Has the sideways motion run at the next chance.
    void keep_running() { timers.arm(run_timer, 1); }
    /// Makes every air action available again.
    void restore_aerials();
    /// That, and the end of the kick combo.
    void airtime_reset();
    /// The motion, pose, sound and dust with which every dash opens. The caller arms `dash_timer`.
    void begin_dash(const dust_burst& dust);
    /// Ends a running dash and starts its cooldown. False if none ran.
    bool cut_dash();
    /// Throws the dreamer upward, in a rise that the jump button has no say in.
    void launch(double speed);
    /// Brings the dreamer to a standstill for a journey. Only star power lasts through it.
    void settle();
    /// Starts the body's animation anew at one of its frames.
    void restart_body(int frame = 0) { image_index = player_pose::body_speed + frame; }

    // What a steed adds to the buttons; the dreamer on foot adds nothing.
    /// After steering, while the controls are the dreamer's.
    virtual void after_steering() {}
    /// In every frame in which the attack button is held, before the attack.
    virtual void on_attack_held() {}
    /// As a charged attack is made, before its trigger.
    virtual void on_charged_attack() {}

protected:
    explicit pc_all_nilo(const player_form& own_form) : form(own_form) {}

    void on_create() override;
    void on_room_start() override;
    void on_begin_step() override;
    void on_timer(int fired) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(rt::canvas& target) override;
    void on_room_end() override;
    void on_carried(rt::vec2 shift) override;

private:
    void close_frame();
    void update_hover();
    void hold_timers();

    double drawn_x_ = 0;
    bool ears_placed_ = false; ///< The listener has been put where the dreamer is in this room.
};

/// The dreamer on foot. The first one of a game chooses the room to start in.
class pc_all_player_instance final : public pc_all_nilo {
public:
    static constexpr rt::kind class_kind{"pc_all_player_instance", &pc_all_nilo::class_kind};

    pc_all_player_instance();

private:
    void on_create() override;
};

/// What sets the dreamer on foot apart.
const player_form& on_foot_form();

/// Null on the title screen and in the pause room.
inline pc_all_nilo* player_of(const rt::world& world) {
    return world.first<pc_all_nilo>();
}

} // namespace nilo
