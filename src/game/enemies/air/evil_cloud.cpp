/*
 * Runs a flying enemy through three states, dozing, waking and awake, which are read from its
 * front sprite. Coming close or hitting it calls stir(), whose timer leads to wake(), and that
 * starts the jaw timer, which re-arms itself from then on. act() waits or flies according to the
 * state. The body is drawn as a front and a back layer, which the jaw offset pushes apart along
 * the heading.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/flyer.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo::air {
namespace {

constexpr double notice_range = 160;
constexpr int waking_frames = 24;
constexpr double waking_rise = 2;
constexpr double run_max = 4;
constexpr double top_first = 90; // From the picture's angle to its heading.

constexpr int jaw_step_frames = 2;
constexpr int widest_gape = 4;
constexpr double tongue_speed = 1.0 / 6;
constexpr double tongue_frames = 4;
constexpr rt::vec2 eye_reach{6, 9};
constexpr double bar_sway = 20;

// Hits do not wake it by the common rule, and it has its own rule for waking, so that both ways
// lead through stir() and the waking animation.
constexpr enemy_row cloud_row = zone_row(zone, {.sprite = spr::ao_air_evilcloud_asleep_front,
                                                .cr_value = 2,
                                                .hp_base = 80,
                                                .box = {-36, 15, -36, 35},
                                                .wakes = waking::by_own_rule,
                                                .pushable = true,
                                                .hits = {.wakes = false},
                                                .reaction = homing_reaction});

/// Sleeps until the dreamer comes close or hits it, and then gives chase, chomping. Its sprite is its front
/// layer, and its state.
class evil_cloud final : public flyer {
public:
    explicit evil_cloud(const enemy_variant& variant) : flyer(cloud_row, variant) {}

private:
    enum slot { awakening = 0, jaw = 1 };

    bool dozing() const { return sprite == spr::ao_air_evilcloud_asleep_front; }
    bool awake() const { return sprite == spr::ao_air_evilcloud_awake_front; }

    void stir() {
        // asleep stays set until wake(), so the timer has to be checked too. Otherwise every
        // further hit would start the waking over.
        if (!asleep || timers.running(awakening)) return;
        play(spr::ao_air_evilcloud_waking_front);
        timers.arm(awakening, waking_frames);
    }

    void wake() {
        asleep = false;
        play(spr::ao_air_evilcloud_awake_front);
        timers.arm(jaw, jaw_step_frames);
    }

    // The waking sprite already counts as no longer dozing, so the cloud flies while asleep is
    // still set. If asleep was cleared from elsewhere while it dozed, it skips the waking
    // animation.
    void act() override {
        if (!dozing())
            fly();
        else if (!asleep)
            wake();
        else if (gap_to_player() <= notice_range)
            stir();
    }

    void fly() {
        // Advances a sixth of a picture per step and wraps at 4, so the tongue's cycle takes 24
        // steps.
        mouth_index_ = rt::mod(mouth_index_ + tongue_speed, tongue_frames);
        if (awake() && timers.running(removal_timer)) return;
        // Knockback comes first, so a cloud hit while waking tumbles instead of rising.
        // Undisturbed, it climbs 2 a step for 24 frames, about 48 in all.
        if (knockback)
            tumble();
        else if (awake())
            angle = home_in(angle + top_first, run_max) - top_first;
        else
            y -= waking_rise;
    }

    void on_own_timer(int fired) override {
        if (fired == awakening) wake();
        if (fired == jaw) chomp();
    }

    void chomp() {
        // Re-armed before the pause check, or one pause would stop the jaw for good.
        timers.arm(jaw, jaw_step_frames);
        if (paused()) return;
        // At either end a beat only turns the direction, so the jaw rests there: 1, 2, 3, 4, 4, 3,
        // 2, 1, 0, 0. That makes 10 beats of 2 frames.
        if (mouth_offset_ == (mouth_dir_ > 0 ? widest_gape : 0))
            mouth_dir_ = -mouth_dir_;
        else
            mouth_offset_ += mouth_dir_;
    }

    void on_hit(const attack& blow) override {
        stir();
        flyer::on_hit(blow);
    }

    rt::vec2 forward() const { return rt::polar(1, angle + top_first); }

    bool bar_shown() const override { return awake() && flyer::bar_shown(); }
    rt::vec2 bar_point() const override { return flyer::bar_point() + rt::vec2{0, bar_sway * forward().y}; }

    rt::sprite_id back_layer() const {
        if (dozing()) return spr::ao_air_evilcloud_asleep_back;
        return awake() ? spr::ao_air_evilcloud_awake_back : spr::ao_air_evilcloud_waking_back;
    }

    void draw_body(rt::canvas& target) override {
        const rt::sprite_style turned{.angle = angle, .alpha = alpha};
        const rt::sprite_style upright{.alpha = alpha};
        // The front moves ahead by this much and the back moves behind by as much, so a gape of 4
        // parts them by 8.
        const rt::vec2 gape = forward() * mouth_offset_;
        const rt::vec2 front = position() + gape;
        // The eye is drawn upright and slides toward the heading instead, farther vertically than
        // sideways.
        const rt::vec2 glare =
            awake() ? rt::vec2{eye_reach.x * forward().x, eye_reach.y * forward().y} : rt::vec2{};

        target.sprite(back_layer(), image_index, position() - gape, turned);
        target.sprite(spr::ao_air_evilcloud_eye, 0, front + glare, upright);
        target.sprite(spr::ao_air_evilcloud_shadow, 0, front, upright);
        if (awake()) target.sprite(spr::ao_air_evilcloud_tongue, mouth_index_, position(), turned);
        target.sprite(sprite, image_index, front, turned);
    }

    int mouth_offset_ = 0;
    int mouth_dir_ = 1;
    double mouth_index_ = 0;
};

} // namespace

void register_evil_clouds(rt::registry& kinds) {
    evil_clouds.add_to<evil_cloud>(kinds);
}

} // namespace nilo::air
