/*
 * Creates blasts that are drawn and heard, then destroy themselves. A firework runs on one timer
 * that takes it from bright to fading to hidden. A cluster runs on several: one for each side
 * blast, one for the repeating sound and one for its life, and the time left on the last decides
 * whether another blast may start. Bosses and buildings share the cluster class and differ by
 * their row of settings.
 */
#include "game/presentation/explosions.h"

#include "game/families/pa_parent.h"
#include "ids/art_effects.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

class ao_all_effects_firework final : public pa_parent {
public:
    static constexpr rt::kind class_kind{"ao_all_effects_firework", &pa_parent::class_kind};

private:
    enum timer { fading };
    static constexpr int bright_frames = 30;
    static constexpr int frames_per_fade = 6;
    static constexpr double fade_step = 0.1;
    static constexpr int echo_frames = 60; ///< It stays, hidden, for its sound to play out.
    static constexpr double largest_scale = 3;

    void on_create() override {
        sprite = spr::effect_firework;
        tint = rt::rgb(
            random().choose({0x8080FFU, 0x80FF80U, 0xFF8080U, 0x80FFFFU, 0xFF80FFU, 0xFFFF80U, 0xFFFFFFU}));
        angle = random().real(0, rt::full_turn);
        scale.x = scale.y = random().real(1, largest_scale);
        timers.arm(fading, bright_frames);
        // Kept as a member so that the sound can follow when the firework is carried.
        aud_emitter_.emplace(world().sound(), position(), data().volume.vol_se);
        aud_emitter_->play(snd::se_all_enemydefeat);
    }

    void on_animation_end() override {
        image_speed = 0;
        image_index = frame_count() - 1;
    }

    // After 30 bright frames each firing lowers it a pixel and takes 0.1 off alpha, 6 frames
    // apart. At zero it hides and waits 60 frames, and the next firing destroys it.
    void on_timer(int /*slot*/) override {
        if (!visible) return destroy();
        y += 1;
        alpha = std::max(alpha - fade_step, 0.0);
        visible = alpha > 0;
        timers.arm(fading, visible ? frames_per_fade : echo_frames);
    }

    void on_carried(rt::vec2 /*shift*/) override { aud_emitter_->move_to(position()); }

    std::optional<rt::emitter> aud_emitter_;
};

struct cluster_row {
    rt::kind kind;
    int side_blasts; ///< Each has the timer of its number; the sound has the next.
    int x_spread;
    int y_spread;
    int life;
    bool follows_target; ///< Such a one is heard everywhere.
};
// The two names below refer to these rows by position, and each explosion keeps a reference to its
// row.
constexpr auto clusters = std::to_array<cluster_row>({
    {{"ao_all_effects_boss_explosion"}, 10, 200, 100, 9999, true},
    {{"ao_all_effects_building_explosion"}, 7, 100, 50, 233, false},
});
constexpr const cluster_row& boss_cluster = clusters[0];
constexpr const cluster_row& building_cluster = clusters[1];

/// Its own picture is the main blast; it draws the side blasts itself.
class cluster_explosion final : public actor {
public:
    explicit cluster_explosion(const cluster_row& row)
        : actor(row.kind), row_(row), blasts_(static_cast<std::size_t>(row.side_blasts)) {}

    rt::instance_id target_id = rt::instance_id::none;

private:
    // Ten side blasts take timers 0 to 9 and the sound takes 10, which leaves 11 for life. A row
    // with more side blasts would collide with it.
    static constexpr int life_timer = 11;
    // Longer than the roughly 37 frames a side blast needs to reach spent_frame, so it has
    // finished before its timer moves it.
    static constexpr int blast_frames = 48;
    static constexpr int stagger = 11;
    static constexpr int frames_between_sounds = 10;
    static constexpr int sound_priority = 10;
    static constexpr double anim_speed = 1.0 / 6;
    static constexpr double first_fading_frame = 3;
    static constexpr double spent_frame = 6;
    static constexpr double fade_step = 0.056;

    struct blast {
        bool shown = false;
        rt::vec2 position;
        // One step below zero, so the first end-step brings it to frame 0.
        double frame = -anim_speed;
        double alpha = 1;
    };

    // From frame 3 to 6 a side blast makes 18 steps of 1/6, and 18 times 0.056 is just over 1, so
    // it fades out as it is spent.
    static double faded(double alpha, double frame) {
        if (frame >= spent_frame) return 0;
        return frame < first_fading_frame ? alpha : alpha - fade_step;
    }

    int sound_timer() const { return row_.side_blasts; }

    void on_create() override {
        sprite = spr::effect_explosion;
        // The instance itself moves from blast to blast, so a building's centre has to be
        // remembered.
        origin_ = position();
        for (int slot = 0; slot < row_.side_blasts; ++slot) timers.arm(slot, stagger * (slot + 1));
        timers.arm(life_timer, row_.life);
        boom();
    }

    void boom() {
        if (row_.follows_target)
            play_sound(snd::se_all_enemydefeat, sound_priority);
        else
            rt::emitter(world().sound(), position(), data().volume.vol_se)
                .play(snd::se_all_enemydefeat, {.priority = sound_priority});
        timers.arm(sound_timer(), frames_between_sounds);
    }

    /// Nothing once there is no time left for another blast, or nothing to blast.
    std::optional<rt::vec2> next_spot() const {
        const rt::instance* target = world().find(target_id);
        if (timers[life_timer] < blast_frames || (row_.follows_target && !target)) return std::nullopt;
        // The difference of two rolls favours the middle.
        const auto scatter = [this](int spread) {
            // Rolled in its own statement because C++ doesn't fix the order in which the operands
            // of a minus are evaluated.
            const int back = random().integer(0, spread);
            return static_cast<double>(random().integer(0, spread) - back);
        };
        return (target ? target->position() : origin_) +
               rt::vec2{scatter(row_.x_spread), scatter(row_.y_spread)};
    }

    // A side blast without a new spot isn't armed again, which ends its chain. For a building,
    // timer 0 blasts at 11, 59, 107 and 155; at 203 only 30 frames of life remain, fewer than 48,
    // so it stops.
    void on_timer(int slot) override {
        if (slot == life_timer) {
            destroy();
        } else if (slot == sound_timer()) {
            if (timers[life_timer] > blast_frames) boom();
        } else if (const auto spot = next_spot()) {
            blasts_[static_cast<std::size_t>(slot)] = {.shown = true, .position = *spot};
            timers.arm(slot, blast_frames);
        }
    }

    void on_animation_end() override {
        const auto spot = next_spot();
        if (!spot) return;
        move_to(*spot);
        image_index = 0;
        // The blast before has faded this out, so it has to be restored.
        alpha = 1;
    }

    void on_end_step() override {
        // Once the boss is gone, the running blasts get at most 48 more frames to finish. The
        // minimum keeps a shorter life from being extended.
        if (row_.follows_target && !world().find(target_id))
            timers[life_timer] = std::min(timers[life_timer], blast_frames);
        alpha = faded(alpha, image_index);
        for (blast& each : blasts_) {
            if (!each.shown) continue;
            each.alpha = faded(each.alpha, each.frame);
            each.shown = each.frame < spent_frame;
            each.frame += anim_speed;
        }
    }

    void on_draw(rt::canvas& target) override {
        draw_self(target);
        for (const blast& each : blasts_)
            if (each.shown) target.sprite(sprite, each.frame, each.position, {.alpha = each.alpha});
    }

    const cluster_row& row_;
    std::vector<blast> blasts_;
    rt::vec2 origin_;
};

} // namespace

void set_off_firework(rt::world& world, rt::vec2 at, int depth) {
    world.create<ao_all_effects_firework>(at, depth);
}

// The target is set only once create has returned, so the explosion's constructor can't rely on
// it.
void explode_boss(const rt::instance& head) {
    head.world().create<cluster_explosion>(head.position(), head.depth - 1, boss_cluster).target_id =
        head.id();
}

void explode_building(rt::world& world, rt::vec2 at, int depth) {
    world.create<cluster_explosion>(at, depth, building_cluster);
}

void register_explosions(rt::registry& kinds) {
    kinds.add<ao_all_effects_firework>();
    kinds.add_rows<cluster_explosion>(clusters);
}

} // namespace nilo
