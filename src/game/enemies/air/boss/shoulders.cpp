/*
 * Builds the boss's two cloud shoulders and runs their lightning. Each side has a thunder cloud in
 * front, which charges and strikes, and a platform behind, which carries the rider and is drawn
 * through the front so that both halves darken and flash together. Cloud, platform and bolt each
 * keep a `limb` with the same moves, and so stay aligned without passing positions around. The
 * front must join the head before the back joins the front, since the back copies the boss's id
 * and the position from it.
 */
#include "game/bodies/platform_parent.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/air/boss/limb.h"
#include "game/enemies/air/boss/parts.h"
#include "game/enemies/air/lightning.h"
#include "ids/art_air_boss.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::air {
namespace {

/// Shared by a shoulder, its thunder cloud and their lightning.
constexpr auto shoulder_moves = std::to_array<limb_move>({
    {left_slam, {22, 45}, {{0, -12}}},
    {left_slam, {60, 71}, {{0, 24}}},
    {finger_pokes, {114, 138}, {{0, -2}}},
    {finger_pokes, {312, 336}, {{0, 2}}},
    {big_tornado, {0, 29}, {{2, 0}}},
    {big_tornado, {450, 479}, {{-2, 0}}},
});

constexpr kind_pair columns =
    both_sides("ao_air_boss_lightning_left", "ao_air_boss_lightning_right", damaging_enemies);
constexpr kind_pair thunder_clouds =
    both_sides("ao_air_boss_thunder_left", "ao_air_boss_thunder_right", keep_aerials_enemies);
constexpr kind_pair shoulders =
    both_sides("ao_air_boss_shoulder_left", "ao_air_boss_shoulder_right", ao_platform_parent::class_kind);

// Any side but `left_side` gets the right one.
const sided_kind& on_side(const kind_pair& pair, int side) {
    return side == left_side ? pair.front() : pair.back();
}

/// A bolt that stays under its cloud. No pause holds it.
class lightning_column final : public boss_part {
public:
    static constexpr int usual_depth = 800;
    static constexpr rt::vec2 under_cloud{0, 32};

    explicit lightning_column(const sided_kind& named)
        : lightning_column(limb(named.side, shoulder_rest, shoulder_moves)) {}
    // Copies the cloud's limb with its present offset and its place in the attack. A bolt dropped
    // in mid attack would start from the resting place if it were given a new limb.
    explicit lightning_column(const limb& cloud)
        : boss_part(looks, on_side(columns, cloud.side()).kind), limb_(cloud) {}

private:
    enum timer { life };
    static constexpr enemy_row looks = boss_part_row({.sprite = spr::ao_air_lightning}, hits::none);

    void set_up() override {
        timers.arm(life, bolt_frames);
        stretch_bolt(*this);
    }

    void serve(boss_head& head) override {
        limb_.follow(head);
        move_to(limb_.place(head) + under_cloud);
        stretch_bolt(*this);
    }

    // Goes on following the head while the boss is held. The life timer is not topped up here, as
    // the cloud's charge is, so the bolt also runs out during a pause.
    void stand_by(boss_head& head) override {
        fall_with(head);
        serve(head);
    }

    void on_own_timer(int /*slot*/) override { spend_bolt(*this); }

    void on_draw(rt::canvas& target) override {
        if (timers.idle(removal_timer)) draw_bolt(target, *this);
    }

    limb limb_;
};

/// The front of a shoulder. It darkens, crackles for a moment, in which it hurts, and strikes.
class thunder_cloud final : public boss_part {
public:
    static constexpr int usual_depth = 290;

    explicit thunder_cloud(const sided_kind& named)
        : boss_part(looks, named.kind), limb_(named.side, shoulder_rest, shoulder_moves) {}

    void join(const boss_head& head) {
        boss_inst = head.id();
        move_to(limb_.place(head));
    }

    /// Draws either half of the cloud, as dark as it is by now.
    void draw_half(rt::canvas& target, rt::sprite_id half, rt::vec2 at) const {
        // The shade lasts as long as this local, so it has to outlive the drawing below. The tint
        // is the front's own even when the back is being drawn, which makes both flash when the
        // front is hit.
        const auto flash = target.shade(hit_tint());
        target.sprite(half, 0, at, {.scale = limb_.mirror(), .tint = cloud_shading_});
    }

private:
    enum timer { charging };
    static constexpr enemy_row looks = boss_part_row(
        {.sprite = spr::ao_air_boss_charge, .ele_weakness = element::spa, .arms = {.harmful = false}});
    static constexpr int quiet_frames = 400;
    static constexpr int charged_frames = 12;
    static constexpr int darkest = 20;

    // The damage doubles as the state: 0 is quiet, anything else is charged. Whatever sets or
    // clears `player_damage` therefore also decides whether the next firing charges the cloud or
    // strikes.
    bool charged() const { return player_damage != 0; }

    // The two sides take turns.
    void set_up() override {
        // With no pauses the left cloud strikes at frame 212 and the right at 412, and each again
        // every 400 + 12 = 412 frames.
        timers.arm(charging, limb_.side() == left_side ? quiet_frames / 2 : quiet_frames);
    }

    void serve(boss_head& head) override {
        share_guard(head);
        limb_.follow(head);
        move_to(limb_.place(head));
        // A fresh wait of 400 gives 20 + 200 = 220, which falls to 20 as the charge nears. Once
        // the ending has begun this must keep off, or it would paint over the white that
        // `on_removal` sets.
        if (!ending_.begun()) cloud_shading_ = rt::grey(darkest + (charged() ? 0 : timers[charging] / 2));
    }

    void stand_by(boss_head& /*head*/) override {
        // Gives back the frame that the timer loses, so the charge stands still while the boss is
        // held.
        if (timers[charging] > 1) ++timers[charging];
    }

    void on_own_timer(int /*slot*/) override {
        if (!charged()) {
            roll_touch_damage();
            timers.arm(charging, charged_frames);
            return;
        }
        // Back to quiet before the bolt falls, so the cloud stops hurting and the next firing
        // charges it again.
        player_damage = 0;
        world()
            .create<lightning_column>(position() + lightning_column::under_cloud,
                                      lightning_column::usual_depth, limb_)
            .boss_inst = boss_inst;
        timers.arm(charging, quiet_frames);
    }

    void on_removal() override {
        cloud_shading_ = cloud_white;
        ending_.tick(*this);
    }

    void on_draw(rt::canvas& target) override {
        draw_half(target, spr::ao_air_boss_shoulderfront, position());
        if (charged()) draw_self(target);
    }

    limb limb_;
    limb_ending ending_;
    rt::colour cloud_shading_ = cloud_white;
};

/// The back of the cloud, which carries whoever stands on it.
class shoulder final : public ao_platform_parent {
public:
    static constexpr int usual_depth = 1000;

    explicit shoulder(const sided_kind& named)
        : ao_platform_parent(named.kind), limb_(named.side, shoulder_rest, shoulder_moves) {
        sprite = spr::ao_air_boss_shoulderback;
    }

    void join(const thunder_cloud& front) {
        boss_inst_ = front.boss_inst;
        damage_inst_ = front.id();
        move_to(front.position());
    }

private:
    /// A slam drops it out from under the dreamer.
    static constexpr double drops_away_at = 12;

    void on_step() override {
        const auto* head = world().find<boss_head>(boss_inst_);
        if (!head || head->held_still()) return;
        // Takes over the head's removal countdown, so that the platform starts its ending with the
        // head. It does so only while its own timer is idle; otherwise it would overwrite the
        // short ticks that `limb_ending` arms.
        if (timers.idle(enemy::removal_timer))
            timers[enemy::removal_timer] = head->timers[enemy::removal_timer];

        limb_.follow(*head);
        // Worked out as a difference because the rider has to be moved by the same amount. A slam
        // falls 24 a step, past `drops_away_at`, while finger pokes shift it by only 2.
        const rt::vec2 change = limb_.place(*head) - position();
        move_to(position() + change);
        carry_rider(change, drops_away_at);
    }

    void on_timer(int /*slot*/) override { ending_.tick(*this); }

    void on_draw(rt::canvas& target) override {
        // Without its front the back is not drawn at all, as the shading and the mirroring come
        // from there.
        if (const auto* front = world().find<thunder_cloud>(damage_inst_))
            front->draw_half(target, sprite, position());
    }

    limb limb_;
    limb_ending ending_;
    rt::instance_id boss_inst_ = rt::instance_id::none;
    rt::instance_id damage_inst_ = rt::instance_id::none;
};

} // namespace

void grow_shoulders(const ao_air_boss_head& head) {
    rt::world& world = head.world();
    for (const int side : {left_side, right_side}) {
        auto& front = world.create<thunder_cloud>(head.position(), thunder_cloud::usual_depth,
                                                  on_side(thunder_clouds, side));
        front.join(head);
        world.create<shoulder>(head.position(), shoulder::usual_depth, on_side(shoulders, side)).join(front);
    }
}

void register_boss_shoulders(rt::registry& kinds) {
    kinds.add_rows<thunder_cloud>(thunder_clouds);
    kinds.add_rows<shoulder>(shoulders);
    kinds.add_rows<lightning_column>(columns);
}

} // namespace nilo::air
