// The unarmed concept: punches, shouts and Ki Mastery.

#include "game/attacks/families.h"
#include "game/attacks/stacking_buff.h"
#include "game/attacks/trigger.h"
#include "game/player/player.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr concept_kind emptiness = concept_kind::emptiness;
constexpr double strike_alpha = 0.6;
constexpr int fade_timer = 0;

struct punch_row {
    // The name under which the world creates it, and the base that it counts as.
    rt::kind kind;
    rt::sprite_id windup;
    bool doubles; ///< The other arm follows.
};
// The order is that of the tiers: `fire` takes row 0 before refinement and row 1 after it. The
// second fist of the One-Two Punch also uses row 0.
constexpr std::array<punch_row, 2> punches{{
    {{"pa_phy_emptiness_level_0", &attack::class_kind}, spr::pa_phy_emptiness_level_0, false},
    {{"pa_phy_emptiness_level_1", &attack::class_kind}, spr::pa_phy_emptiness_level_1, true},
}};

/// Straight Punch and One-Two Punch: a wind-up, the fist, then a burst that stays turned as it was.
class punch final : public escort {
public:
    explicit punch(const punch_row& row, hand which = hand::left)
        : escort(row.kind), row_(row), hand_(which) {}

private:
    // In the arm's frames, which pass at the attack speed.
    static constexpr double fist_from = 1;
    // The burst is tested before the fist. At attack speed 1 the wind-up, fist and burst show in
    // turn, while at speed 2 the counter goes from 0 to 2 and the fist picture is skipped.
    static constexpr double burst_from = 2;
    static constexpr double fading_from = 3;
    static constexpr rt::vec2 reach{27, -8};

    void on_create() override {
        join_concept(emptiness, basic_damage(emptiness));
        make_melee();
        sprite = row_.windup;
        image_speed = 0;
        alpha = strike_alpha;
        const double speed = equipment().bonus_attackspeed;
        // The timer takes whole frames, so the time is rounded up: 3 frames at speed 1, and 2 at
        // speed 1.5. The speed divides here and must be above zero.
        fade_after(fade_timer, rt::ceil_to_int(fading_from / speed), strike_alpha * speed);
        play_sound(snd::se_phy_emptiness_melee);
    }

    void keep_up(pc_all_nilo& player) override {
        // Read before the picture changes, so it is still false in the frame that starts the
        // burst. That lets `follow_up` run exactly once, and it stops the turning from the next
        // frame on, although the burst still moves with the shoulder.
        const bool bursting = sprite == spr::pa_phy_emptiness_aoe;
        if (!bursting) face_like(player);
        hold_in(player, hand_, reach);

        if (anim_frame_ >= burst_from) {
            sprite = spr::pa_phy_emptiness_aoe;
            if (!bursting && row_.doubles) follow_up(player);
        } else if (anim_frame_ >= fist_from) {
            sprite = spr::pa_phy_emptiness_punch;
        }
        anim_frame_ += equipment().bonus_attackspeed;
    }

    void follow_up(pc_all_nilo& player) {
        swing_arm(player, pc_all_nilo::right_arm_timer, arm_pose::punch);
        // In front facing right and two layers further back facing left, until its own end-step holds it.
        constexpr int facing_layer = 150;
        // Facing right the last term is 0, which gives `standing_depth - 100`. Facing left it adds
        // 300, which gives `standing_depth + 200`.
        const int depth_at_start = depth_beside_player(false) - (move_dir - 1) * facing_layer;
        // Row 0 does not double, so the second fist cannot call a third.
        world().create<punch>(position(), depth_at_start, punches[0], hand::right).move_dir = move_dir;
    }

    const punch_row& row_;
    hand hand_;
    double anim_frame_ = 0;
};

// One tier of the shout. A ring's size comes from `growth` for each end-step up to about
// `largest`, independently of the frames before the fade.
struct shout_row {
    rt::kind kind;
    rt::sprite_id ring;
    int frames; ///< Until it fades.
    double growth;
    double largest;
};
constexpr std::array<shout_row, 2> shouts{{
    {{"pa_phy_emptiness_level_2", &attack::class_kind}, spr::pa_phy_emptiness_level_2, 12, 0.1, 1.6},
    {{"pa_phy_emptiness_level_3", &attack::class_kind}, spr::pa_phy_emptiness_level_3, 16, 0.13, 2.6},
}};

/// Battle Cry and Spirit Shout: rings that spread from the dreamer's mouth.
class shout final : public escort {
public:
    explicit shout(const shout_row& row) : escort(row.kind), row_(row) {}

private:
    // A ring drawn inside the outer one. It has no state of its own, as its size is the outer
    // scale less the lag.
    struct inner_ring {
        double lag; ///< In scale.
        double opacity;
    };
    static constexpr std::array<inner_ring, 2> inner_rings{{{0.6, 0.7}, {1.1, 0.4}}};
    static constexpr rt::vec2 mouth{10, -16};
    static constexpr double fade_step = 0.1;

    void on_create() override {
        join_concept(emptiness, charged_damage(emptiness));
        make_melee();
        make_charged();
        sprite = row_.ring;
        alpha = strike_alpha;
        // The ring starts as a point, and `keep_up` opens it.
        scale = {0, 0};
        fade_after(fade_timer, row_.frames, fade_step);
        play_sound(snd::se_all_playerhurt);
    }

    void keep_up(pc_all_nilo& player) override {
        move_dir = player.anim_dir;
        // The arm offset is added before `ahead`, so it is turned to the faced side together with
        // the mouth.
        move_to(player.position() + ahead(mouth + player.pose.arm_offset));
        // The test comes before the step, so the last step may pass `largest` by less than one
        // `growth`.
        if (scale.x < row_.largest) scale += {row_.growth, row_.growth};
    }

    void on_draw(rt::canvas& target) override {
        draw_self(target);
        for (const inner_ring& ring : inner_rings) {
            // At an outer scale of 1.2 the inner rings measure 0.6 and 0.1. Below its lag a ring
            // would have a negative size and be drawn flipped, so it is left out until it is
            // positive.
            const double size = scale.x - ring.lag;
            if (size > 0)
                target.sprite(sprite, 0, position(), {.scale = {size, size}, .alpha = ring.opacity * alpha});
        }
    }

    const shout_row& row_;
};

/// Ki Mastery strikes nothing: it strengthens every attack that is made while it lasts.
class ki_mastery final : public stacking_buff {
public:
    static constexpr rt::kind class_kind{"pa_phy_emptiness_special", &stacking_buff::class_kind};

private:
    static constexpr double bonus_per_stack = 10;
    static constexpr double aura_alpha = 0.2;
    static constexpr int aura_shake = 10;

    void on_create() override {
        stacking_buff::on_create();
        sprite = spr::pa_phy_emptiness_special;
        alpha = aura_alpha;
        // The bonus has to stand from creation, because `use_concept` makes the attack of the same
        // press straight after the buff.
        common().damage_bonus = bonus_per_stack;
    }

    void on_stacks_changed(int /*change*/) override {
        // Worked out anew from the count, not added to, so that gaining and losing stacks need no
        // separate handling: three stacks give 30, and back at two it is 20.
        common().damage_bonus = bonus_per_stack * buff_stacks;
        if (spent()) destroy();
    }

    void on_clean_up() override {
        // The bonus lives in the shared records and not in this object, so it would outlast the
        // buff and strengthen later attacks if it were not cleared here.
        common().damage_bonus = 0;
        stacking_buff::on_clean_up();
    }
    void keep_up(pc_all_nilo& player) override { move_to(player.position()); }

    void on_draw(rt::canvas& target) override {
        // Each stack is one more faint copy, shaken on its own by up to 10 either way, so the aura
        // grows denser with the stacks. Only the drawing is shaken; the position stays on the
        // dreamer.
        for (int layer = 0; layer < buff_stacks; ++layer) {
            const rt::vec2 shaken{x + random().integer(-aura_shake, aura_shake),
                                  y + random().integer(-aura_shake, aura_shake)};
            target.sprite(sprite, image_index, shaken, {.alpha = alpha});
        }
    }
};

// Charge chooses the table and refinement the row: a refined charged press makes `shouts[1]`, the
// Spirit Shout.
void fire(const trigger& fired) {
    const std::size_t tier = fired.refined() ? 1 : 0;
    fired.world().create(fired.charged() ? shouts[tier].kind : punches[tier].kind, fired.position(),
                         attack_depth);
}

// These names are the ones that `use_concept` puts together with "_basic" and "_charge", so a
// changed name would break the key.
constexpr std::array<trigger_row, 2> triggers{{
    {{"pa_phy_emptiness_basic", &pa_parent::class_kind}, emptiness, 0, fire},
    {{"pa_phy_emptiness_charge", &pa_parent::class_kind}, emptiness, 1, fire},
}};

} // namespace

// Ki Mastery has no trigger: `use_concept` looks up its "_special" name directly, and without this
// registration it would find no buff to make.
void add_emptiness_attacks(rt::registry& kinds) {
    kinds.add_rows<trigger>(triggers);
    kinds.add_rows<punch>(punches);
    kinds.add_rows<shout>(shouts);
    kinds.add<ki_mastery>();
}

} // namespace nilo
