#pragma once

#include "game/core/spawn_map.h"
#include "game/enemies/enemy_row.h"
#include "game/families/opponent.h"

namespace nilo {

class attack;

/// One of the two ways in which a kind of enemy gets into a room.
struct enemy_variant {
    rt::kind kind;
    bool tracked; ///< Made by a spawner, and stays dead. Otherwise it is made by code, and fades in.
    int gone_mark =
        spawn_map::gone; ///< What a tracked one leaves in the map of enemies when it is destroyed.
};

/// The frame of everything that takes hits or hurts by touch: creatures, bosses, their parts and projectiles,
/// crates and bags. A kind is a row, and whichever hooks it needs:
///
///     constexpr enemy_row bat_row{.sprite = spr::bat, .hp_base = 20, .held = {{{0}}}};
///
///     class bat final : public enemy {
///     public:
///         explicit bat(const enemy_variant& variant) : enemy(bat_row, variant) {}
///     private:
///         void set_up() override { timers.arm(0, 60); }
///         void act() override { if (!asleep) x += facing(); }
///         void on_own_timer(int) override { face_player(); timers.arm(0, 60); }
///     };
///
/// See enemy_trio.h for its three names, and walker.h and flyer.h for kinds that move. A class with a single
/// name gives itself a `class_kind` under one of the families and passes only its row.
class enemy : public opponent {
public:
    /// The frame's timers. The others belong to the kind.
    enum frame_timer {
        fade_in_timer = 6,
        freeze_timer = 7,
        slow_timer = 8,
        death_timer = 9,
        removal_timer = 10,
        flinch_timer = 11
    };

    double hp_max = 0;
    double hp_drawn = 1; ///< The fraction that the health bar's trail stands at.
    bool asleep = false;
    bool slowed = false;
    bool experience = false; ///< Summoners clear these two, so that they cannot be farmed.
    bool item_drops = false;

    double run_speed = 0;
    double jump_speed = 0;  ///< Negative is upward.
    bool knockback = false; ///< Thrown by a hit, until the kind's motion clears it.

    tile_body body{*this};
    /// Where it keeps coming back to: the middle of its patrol, the top of its thread. It is where it was
    /// made, and a gate that carries it on shifts this by as much as its position, so that it does not head
    /// back into the room it left.
    rt::vec2 anchor{};

    const enemy_row& row() const { return row_; }
    bool flinching() const override { return timers.running(flinch_timer); }
    bool dying() const override {
        return dead_ || timers.running(death_timer) || timers.running(removal_timer);
    }
    /// The shader that shows its state just now.
    virtual rt::shader hit_tint() const;

    void roll_touch_damage() override;
    /// Makes it attackable and harmful, as far as its row allows.
    void arm();
    /// Takes its last hit points, without credit to anyone. It dies in the next frame.
    void kill();
    /// Has it die in the next frame, unless it is dying already.
    void doom();

    /// 1 right, -1 left.
    int facing() const { return scale.x < 0 ? -1 : 1; }
    void face(int direction);

protected:
    /// The row and the variant must be constants.
    enemy(const enemy_row& row, const enemy_variant& variant);
    explicit enemy(const enemy_row& row) : row_(row) {}
    /// For a class that serves several single names.
    enemy(const enemy_row& row, const rt::kind& own_kind) : opponent(own_kind), row_(row) {}

    bool tracked = false; ///< Its end is written into the map of enemies. Single names may set it.

    // Life.

    /// Follows the frame's own creation.
    virtual void set_up() {}
    /// The step, except while it is paused. A sleeper that has come into view wakes after it.
    virtual void act() {}
    /// Any timer that is not the frame's, and `death_timer` when the kind arms it again once dead. These fire
    /// while it is paused too, unless its row holds them.
    virtual void on_own_timer(int /*slot*/) {}

    bool paused() const { return frozen || common().enemy_paused; }
    /// Within the view, widened by half its picture.
    bool in_wake_area() const;
    void wake_in_view();
    /// Awake, and not paused.
    bool active() const { return !asleep && !paused(); }
    /// Its own, while there is no player.
    rt::vec2 player_position() const;
    /// Between the two hit shapes; endless while there is no player.
    double gap_to_player() const;
    /// -1 if the player is to its left, else 1.
    int side_of_player() const;
    void face_player() { face(side_of_player()); }
    /// The place at `offset` from it, which is given facing right.
    rt::vec2 ahead(rt::vec2 offset) const { return {x + offset.x * facing(), y + offset.y}; }
    /// What its row's scaling gives in the present dream.
    double scaled_health() const;

    // Hits, in this order.

    /// Whose hit points a hit costs: a boss part names its head, or null without one.
    virtual enemy* bearer() { return this; }
    /// On the bearer, after its hit points fell.
    virtual void on_wounded(double /*damage*/) {}
    /// After every hit that got through. It reacts as its row says, through the next two.
    virtual void on_hit(const attack& blow);
    /// A knockback, unless it is being knocked back already.
    virtual void on_knocked_back();
    /// A hit without knockback.
    virtual void on_shoved();
    /// On the one struck and on the bearer, after `kill`. A pit or a sweep kills without it.
    virtual void on_killing_blow() {}

    /// Where its sounds, numbers, splatter and health bar belong.
    virtual rt::vec2 centre() const { return position(); }
    /// The centre of the area in which damage numbers appear.
    virtual rt::vec2 number_point() const { return centre(); }
    /// Where its drops and star splitters appear.
    virtual rt::vec2 drop_point() const { return centre() - rt::vec2{0, row_.drop_lift}; }
    /// Plays a sound from where it is, which goes on when it is gone.
    void sound_off(rt::sound_id sound) const;
    /// Likewise, unless that sound is playing already.
    void sound_off_once(rt::sound_id sound) const;

    // Death.

    /// Runs once, when it is already harmless and out of reach. It marks itself gone and takes the four steps
    /// below in order; a kind that dies differently picks its own.
    virtual void on_death();
    void count_defeat() const;
    /// Experience, the healing of "You're not real!" and `roll_drops`.
    void pay_rewards() const;
    void leave_splatter() const;
    void remove_after(int frames) { timers.arm(removal_timer, frames); }

    void roll_drops() const;
    /// Keeps its spawner from bringing it back. Destroying a tracked enemy does this.
    void mark_gone() const;
    /// Leaves the corpse and destroys it.
    virtual void on_removal();

    // Drawing.

    /// One frame of fading away, if a timer has fewer than `frames` left.
    void fade_with(int slot, int frames = 10);
    /// Drawn through `hit_tint`.
    virtual void draw_body(rt::canvas& target) { draw_self(target); }
    /// The middle of the health bar's top edge.
    virtual rt::vec2 bar_point() const;
    virtual bool bar_shown() const;

    void on_create() final;
    void on_room_start() override { persistent = false; }
    void on_room_end() override;
    /// A kind that remembers other places in the room shifts them too, after this.
    void on_carried(rt::vec2 shift) override { anchor += shift; }
    void on_timer(int slot) final;
    void on_step() override;
    void on_draw(rt::canvas& target) override;
    void on_draw_end(rt::canvas& target) override;
    void on_destroy() override;

private:
    void fade_in();
    void hold_timers();
    void part_from(const enemy& other);
    void draw_bar(rt::canvas& target);
    void die();

    void take_hit(attack& blow);
    double damage_from(attack& blow) const;
    void block_hit() const;
    void show_damage(double damage, bool strong) const;
    void show_over(std::string words, rt::colour colour) const;
    void land_killing_blow(attack& blow, enemy& victim);

    const enemy_row& row_;
    int gone_mark_ = spawn_map::gone;
    double player_minimum_ = 0;
    bool fades_in_ = false;
    bool dead_ = false;
};

/// Dooms every large enemy in the room, as when an arena opens or a boss falls.
void sweep_large_enemies(const rt::world& world);

} // namespace nilo
