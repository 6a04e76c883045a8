/*
 * Makes and moves the air boss's two hands and their fingers, which are separate enemies that
 * follow the head. On each update serve lets the limb work through the steps of the head's attack,
 * places the part, and passes the step on for sounds, summoned clouds or a finger's own stab.
 * Fingers hang from the same rest point and shared moves as the hand, which keeps them together. A
 * new part must be joined to a head, since that links it and puts it in place.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/air/boss/head.h"
#include "game/enemies/air/boss/limb.h"
#include "game/enemies/air/boss/parts.h"
#include "ids/art_air_boss.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::air {
namespace {

constexpr int hand_depth = 1000;

/// Shared by a hand and its fingers. Only the fingers show the turns.
constexpr auto hand_moves = std::to_array<limb_move>({
    {left_slam, {0, 6}, {{6, -12}}},
    {left_slam, {7, 45}, {{0, -12}}},
    {left_slam, {60, 82}, {{0, 24}}},
    {left_slam, {83, 96}, {{-3, 0}}},

    {finger_pokes, {0, 6}, {{3, -2}, -1}},
    {finger_pokes, {7, 19}, {{0, -2}, -1}},
    {finger_pokes, {20, 149}, {{0, -2}}},
    {finger_pokes, {300, 306}, {{-3, 2}}},
    {finger_pokes, {307, 429}, {{0, 2}}},
    {finger_pokes, {430, 449}, {{0, 2}, 1}},

    {cloud_call, {0, 59}, {{2, 0}, 1}},
    {cloud_call, {165, 224}, {{-2, 0}, -1}},

    {big_tornado, {0, 59}, {{2, 0}, 1}},
    {big_tornado, {420, 479}, {{-2, 0}, -1}},
});

/// A finger's stab and withdrawal, which go the same way on both hands.
constexpr std::array<limb_move, 2> poke(int from_step, rt::vec2 speed) {
    constexpr int steps = 30;
    constexpr int withdrawal = 270;
    return {{{finger_pokes, {from_step, from_step + steps - 1}, {speed, 0, false}},
             {finger_pokes, {withdrawal, withdrawal + steps - 1}, {speed * -1, 0, false}}}};
}

struct finger_row {
    double fan_angle; ///< While it pokes. At rest each hand's fan is turned inward.
    std::array<limb_move, 2> poke;
};
constexpr auto finger_rows = std::to_array<finger_row>({
    {-40, poke(180, {-10, 12})},
    {0, poke(210, {0, 14})},
    {40, poke(240, {10, 12})},
});
// Matches the 20 steps of one unit of turn that open finger_pokes, which cancel it so that the
// fingers stab at their plain fan_angle. Change both together.
constexpr double inward_turn = 20;

constexpr int slam_sound_step = 59;
// The last step before the hands start moving back at 165.
constexpr int cloud_call_step = 164;
constexpr int most_clouds = 4;
constexpr int called_cloud_depth = 1100;

constexpr enemy_row hand_row = boss_part_row({.sprite = spr::ao_air_boss_hand, .ele_weakness = element::spa});
constexpr enemy_row finger_enemy_row =
    boss_part_row({.sprite = spr::ao_air_boss_finger, .ele_weakness = element::spa});

/// A hand or a finger. It hurts whenever the boss is free to move, and flashes only when the head does.
class glove_part : public boss_part {
public:
    // Needed after creation, because grow_hands creates each part at the head's own position.
    void join(const boss_head& head) {
        boss_inst = head.id();
        move_to(arm.place(head));
    }

protected:
    glove_part(const enemy_row& row, const sided_kind& named)
        : boss_part(row, named.kind), arm(named.side, hand_rest, hand_moves) {
        tint = cloud_white;
    }

    /// Once for every step of an attack.
    virtual void on_attack_step(int attack, int step) = 0;

    void serve(boss_head& head) override {
        share_guard(head);
        roll_touch_damage();
        arm.follow(head, [&](int attack, int step) {
            // The part is moved before the step is handled, so that a cloud summoned in that step
            // appears where the hand is now.
            move_to(arm.place(head));
            on_attack_step(attack, step);
        });
        // Placed once more because a finger's step moves its arm further after the placement
        // above, and because an update may bring no step at all.
        move_to(arm.place(head));
    }

    limb arm; ///< What the part hangs from, and how it moves with the head.

private:
    void stand_by(boss_head& head) override {
        share_guard(head);
        // Touching the part does no damage while it stands by; serve rolls the damage anew.
        player_damage = 0;
    }

    void on_removal() override { ending_.tick(*this); }

    void on_draw(rt::canvas& target) override {
        const boss_head* served = head();
        if (!served) return;
        // The shade has to stay in scope until the body is drawn, so it needs a name.
        const auto flash = target.shade(served->hit_tint());
        draw_body(target);
    }

    limb_ending ending_;
};

class hand final : public glove_part {
public:
    explicit hand(const sided_kind& named) : glove_part(hand_row, named) { scale = arm.mirror(); }

private:
    void on_attack_step(int attack, int step) override {
        if (attack == left_slam && step == slam_sound_step) sound_off(snd::se_air_bossslam);
        // Each hand counts for itself at this step, and the count is made only then. With four
        // such clouds already out, neither hand adds one.
        if (attack == cloud_call && step == cloud_call_step &&
            world().count(evil_clouds.untracked.kind) < most_clouds)
            evil_clouds.summon(world(), position(), called_cloud_depth).asleep = false;
    }

    void draw_body(rt::canvas& target) override {
        constexpr rt::vec2 puff_offset{0, 20};
        // Drawn first, so that the puff lies behind the hand.
        target.sprite(spr::ao_air_evilcloud_awake_back, 0, position() + puff_offset,
                      {.scale = scale, .tint = tint});
        draw_self(target);
    }
};

class finger final : public glove_part {
public:
    // The default row serves the registry, which creates a finger from its kind alone; such a
    // finger gets the -40 row. The row is kept by reference, so it must outlive the finger, as
    // those of the constant table do.
    explicit finger(const sided_kind& named, const finger_row& row = finger_rows.front())
        : glove_part(finger_enemy_row, named), finger_(row) {
        point();
    }

private:
    void point() { angle = finger_.fan_angle - arm.side() * inward_turn + arm.turn(); }

    void on_attack_step(int attack, int step) override {
        arm.make(finger_.poke, attack, step);
        point();
        // Sounds at the start of both moves: for the first finger at step 180 for the stab and at
        // 270 for the withdrawal.
        for (const limb_move& move : finger_.poke)
            if (attack == move.attack && step == move.steps.first) sound_off(snd::se_air_bosspoke);
    }

    const finger_row& finger_;
};

constexpr kind_pair hands =
    both_sides("ao_air_boss_hand_left", "ao_air_boss_hand_right", keep_aerials_enemies);
constexpr kind_pair fingers =
    both_sides("ao_air_boss_finger_left", "ao_air_boss_finger_right", keep_aerials_enemies);

} // namespace

void grow_hands(const ao_air_boss_head& head) {
    rt::world& world = head.world();
    for (const sided_kind& named : hands) world.create<hand>(head.position(), hand_depth, named).join(head);
    // Fingers of one side share a kind and differ only in their row, which gives three for each
    // hand.
    for (const sided_kind& named : fingers)
        for (const finger_row& row : finger_rows)
            world.create<finger>(head.position(), hand_depth, named, row).join(head);
}

void register_boss_hands(rt::registry& kinds) {
    kinds.add_rows<hand>(hands);
    kinds.add_rows<finger>(fingers);
}

} // namespace nilo::air
