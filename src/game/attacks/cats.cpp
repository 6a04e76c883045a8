// The cats concept: cats that fly at enemies and scuffle with them, and Cat Companionship.

#include "game/attacks/cat_shots.h"
#include "game/attacks/families.h"
#include "game/attacks/stacking_buff.h"
#include "game/attacks/trigger.h"
#include "game/families/enemy_families.h"
#include "game/families/opponent.h"
#include "game/player/player.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <array>

namespace nilo {
namespace {

constexpr concept_kind cats = concept_kind::cats;

constexpr int face_count = 12;
constexpr std::array coats{rt::rgb(0xFFFFFF), rt::rgb(0xFDF5E2), rt::rgb(0xCEA18B),
                           rt::rgb(0x7F6A00), rt::rgb(0x829891), rt::rgb(0xD68571),
                           rt::rgb(0x803300), rt::rgb(0xFF9700), rt::rgb(0xCCCCCC)};

rt::colour any_coat(rt::random_source& random, bool white_too = true) {
    return coats[static_cast<std::size_t>(random.integer(white_too ? 0 : 1, coats.size() - 1))];
}

/// Where a draw out of a hundred stops picking each of the three meows; a higher draw stays quiet.
using meow_odds = std::array<double, 3>;
constexpr meow_odds now_and_then{5, 10, 15};
constexpr meow_odds always{33, 66, 100};

void meow(const actor& cat, const meow_odds& odds) {
    constexpr std::array meows{snd::se_psy_meow_1, snd::se_psy_meow_2, snd::se_psy_meow_3};
    const double draw = cat.random().real(0, 100);
    for (std::size_t which = 0; which < meows.size(); ++which) {
        if (draw >= odds[which]) continue;
        cat.play_sound(meows[which]);
        return;
    }
}

/// A flying cat, with one of twelve faces and one of nine coats; the eyes keep their own colour.
class cat_shot : public projectile {
public:
    using projectile::projectile;

protected:
    void on_create() override {
        projectile::on_create();
        image_speed = 0;
        image_index = random().integer(0, face_count - 1);
        if (is_echo()) return;
        tint = any_coat(random());
        // The charged ones leave it to their press.
        if (!row().charged) meow(*this, row().meows_always ? always : now_and_then);
    }

    void draw_with_eyes(rt::canvas& target, rt::sprite_id eyes) const {
        draw_self(target);
        if (!is_echo())
            target.sprite(eyes, image_index, position(), {.scale = scale, .angle = angle, .alpha = alpha});
    }
};

/// Used up by the first enemy that can feel it.
class cool_cat final : public cat_shot {
public:
    using cat_shot::cat_shot;

private:
    void on_create() override {
        cat_shot::on_create();
        collide_with<opponent>(kickable_enemies, [this](const opponent& touched) {
            if (!touched.invulnerable) cut_life();
        });
    }

    void on_draw(rt::canvas& target) override { draw_with_eyes(target, spr::pa_psy_eyes_level_0); }
};

/// Flies like a cool cat, but the first enemy that it can hurt it clings to in a cloud of dust, and scratches
/// again and again until its time is up or the enemy goes.
class scratcher final : public cat_shot {
public:
    using cat_shot::cat_shot;

private:
    enum timer { smoke_timer = 2, jump_timer, turn_timer };

    static constexpr int short_scuffle = 47;
    static constexpr int long_scuffle = 71; ///< The charged cats'.
    static constexpr int scratch_period = 40;
    static constexpr int smoke_frames = 6;
    static constexpr int jump_period = 12;
    static constexpr int smoke_period = 24;
    static constexpr double smoke_turn = 120;
    static constexpr double least_jump = 30;
    static constexpr int cloud_starts = 3; ///< Its frames 0, 2 and 4 begin a tumble.
    static constexpr double dust_alpha = 0.4;
    static constexpr double echo_scuffle_alpha = 0.8;
    static constexpr double fade_step = 0.04;

    bool scuffling() const { return target_ != rt::instance_id::none; }

    void on_create() override {
        cat_shot::on_create();
        smoke_angle_ = random().integer(0, rt::full_turn);
        collide_with<opponent>(kickable_enemies, [this](opponent& touched) {
            if (!scuffling() && !touched.invulnerable && (touched.attackable || felled(touched)))
                scuffle_with(touched);
        });
    }

    /// The enemy may have taken this touch's hit first, and died of it: the cat still lands, only to let go
    /// in the next frame.
    bool felled(const opponent& touched) const { return touched.dying() && has_hit(touched.id()); }

    void scuffle_with(const opponent& touched) {
        target_ = touched.id();
        clinging_ = position() - touched.position();
        sprite = spr::pa_psy_cats_cloud;
        image_speed = 1;
        image_index = 2 * random().integer(0, cloud_starts - 1);
        alpha = is_echo() ? echo_scuffle_alpha : 1;
        angle = 0;
        hit_every(scratch_period);
        fade_after(life_timer, row().charged ? long_scuffle : short_scuffle, fade_step);
        timers.arm(smoke_timer, smoke_frames);
        timers.arm(jump_timer, jump_period);
        timers.arm(turn_timer, smoke_period);
    }

    void on_step() override {
        if (!scuffling()) {
            projectile::on_step();
            return;
        }
        const opponent* held = world().find<opponent>(target_);
        if (!held || !held->attackable) {
            cut_life();
            return;
        }
        move_to(held->position() + clinging_);
        if (!touches(*held)) cut_life();
    }

    void on_timer(int slot) override {
        switch (slot) {
        case smoke_timer:
            ++smoke_index_;
            timers.arm(smoke_timer, smoke_frames);
            break;
        case jump_timer:
            // A cat facing right tumbles clockwise.
            angle -= rt::sign(scale.x) * least_jump * (1 + random().integer(0, 3));
            timers.arm(jump_timer, jump_period);
            break;
        case turn_timer:
            smoke_angle_ += smoke_turn;
            smoke_index_ = 0;
            timers.arm(smoke_timer, smoke_frames);
            timers.arm(turn_timer, smoke_period);
            break;
        default: cat_shot::on_timer(slot);
        }
    }

    void on_draw(rt::canvas& target) override {
        if (!scuffling()) {
            draw_with_eyes(target, spr::pa_psy_eyes_level_0);
            return;
        }
        const double size = row().size;
        const rt::colour dust = is_echo() ? rt::black : rt::white;
        target.sprite(
            spr::pa_psy_cats_smoke, smoke_index_, position(),
            {.scale = {size, size}, .angle = smoke_angle_, .tint = dust, .alpha = dust_alpha * alpha});
        target.sprite(spr::pa_psy_cats_cloud, image_index, position(),
                      {.scale = {size, size}, .tint = dust, .alpha = dust_alpha * alpha});
        const rt::sprite_style tumbling{.scale = scale, .angle = angle, .tint = tint, .alpha = alpha};
        if (is_echo()) {
            rt::sprite_style faint = tumbling;
            faint.alpha *= echo_scuffle_alpha;
            target.sprite(spr::pa_psy_cats_scuffle, image_index, position(), faint);
            return;
        }
        target.sprite(spr::pa_psy_cats_scuffle, image_index, position(), tumbling);
        target.sprite(spr::pa_psy_eyes_scuffle, image_index, position(),
                      {.scale = scale, .angle = angle, .alpha = alpha});
    }

    rt::instance_id target_ = rt::instance_id::none;
    rt::vec2 clinging_{};
    double smoke_angle_ = 0;
    int smoke_index_ = 0;
};

/// Cat Companionship: a big cat with a rider that roams about the dreamer and sends out homing scratchers.
/// Each stack is one more companion, and the newest leaves first as the stacks run out.
class cat_companion final : public roaming_buff {
public:
    static constexpr rt::kind class_kind{"pa_psy_cats_special", &stacking_buff::class_kind};

private:
    enum timer { launch_timer = 1, fade_timer };

    static constexpr int depth_behind = 500;
    static constexpr damage_rule damage{4.5, 10.5};
    static constexpr int hit_period = 40;
    static constexpr int launch_period = 60;
    static constexpr double mount_size = 2;
    static constexpr double fade_step = 0.04;

    void on_create() override {
        roaming_buff::on_create();
        sprite = spr::pa_psy_cats_special;
        depth = depth_behind;
        scale = {static_cast<double>(move_dir), 1};
        join_concept(cats, damage);
        hit_every(hit_period);
        timers.arm(launch_timer, launch_period);
    }

    /// Its cats leave from where it stood as the frame began.
    roaming_phase roams_in() const override { return roaming_phase::step; }

    /// Only the companion that a stack brought leaves with it.
    bool spent() const override { return buff_stacks < clone_number_; }

    void on_stacks_changed(int change) override {
        if (change > 0 && clone_number_ == 1 && timers.running(fade_timer)) {
            timers.stop(fade_timer);
            alpha = 1;
        }
        if (change > 0 && buff_stacks == clone_number_ + 1) bring_clone();
        if (spent() && !timers.running(fade_timer)) fade_after(fade_timer, 1, fade_step);
    }

    void bring_clone() {
        const pc_all_nilo* player = player_of(world());
        auto& clone = world().create<cat_companion>(player ? player->position() : position(), depth_behind);
        clone.sprite = spr::pa_psy_cats_sergeant;
        clone.mount_tint_ = any_coat(random(), false);
        clone.tint = any_coat(random());
        clone.buff_stacks = clone.clone_number_ = buff_stacks;
        clone.restart_decay();
    }

    void on_timer(int slot) override {
        if (slot != launch_timer) {
            roaming_buff::on_timer(slot);
            return;
        }
        if (rt::instance* made = world().create(shots::scratcher_cat.kind, position(), attack_depth))
            rt::instance_cast<projectile>(made)->path.motion_type = trajectory::homing;
        roam.wander_anew(random());
        timers.arm(launch_timer, launch_period);
    }

    void on_draw(rt::canvas& target) override {
        target.sprite(spr::pa_psy_cats_level_0, image_index, position(),
                      {.scale = {mount_size * move_dir, mount_size},
                       .angle = angle,
                       .tint = mount_tint_,
                       .alpha = alpha});
        draw_self(target);
    }

    int clone_number_ = 1;
    rt::colour mount_tint_ = rt::white;
};

void pounce(const trigger& fired) {
    throw_fan(fired.world(), fired.refined() ? shots::scratcher_cat : shots::cool_cat,
              {.count = fired.total_proj(),
               .spread = fired.equipment().concept_basicspread,
               .origin = fired.position()});
}

/// The charged cats all run straight ahead: the fan only spreads where they start and how they lean.
void heave(const trigger& fired) {
    constexpr int chonky_depth = 500;
    constexpr int megachonky_depth = 550;
    constexpr double chonky_reach = 30;
    constexpr double megachonky_reach = 60;
    meow(fired, always);
    const bool refined = fired.refined();
    throw_fan(fired.world(), refined ? shots::megachonky_scratcher : shots::chonky_scratcher,
              {.count = fired.total_proj(),
               .spread = fired.equipment().concept_chargedspread,
               .origin = fired.position(),
               .depth = refined ? megachonky_depth : chonky_depth,
               .reach = refined ? megachonky_reach : chonky_reach,
               .steers = false});
}

constexpr std::array<trigger_row, 2> triggers{{
    {{"pa_psy_cats_basic", &pa_parent::class_kind}, cats, 0, pounce},
    {{"pa_psy_cats_charge", &pa_parent::class_kind}, cats, 1, heave},
}};

} // namespace

void meow_surely(const actor& cat) {
    meow(cat, always);
}

std::unique_ptr<projectile> make_cool_cat(const concept_shot& row, shot_role part) {
    return std::make_unique<cool_cat>(row, part);
}

std::unique_ptr<projectile> make_scratcher(const concept_shot& row, shot_role part) {
    return std::make_unique<scratcher>(row, part);
}

void add_cat_attacks(rt::registry& kinds) {
    kinds.add_rows<trigger>(triggers);
    kinds.add<cat_companion>();
}

} // namespace nilo
