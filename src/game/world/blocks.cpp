#include "game/bodies/platform_parent.h"
#include "game/placing/spawning.h"
#include "game/presentation/splatter.h"
#include "game/world/block_path.h"
#include "game/world/level_objects.h"
#include "ids/art_world.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"

#include <utility>

namespace nilo {
namespace {

constexpr const rt::kind* platforms = &ao_platform_parent::class_kind;

/// Ground that is not in the tile layer. Blocks that change do so by the clock of play, which they all share,
/// so one that stands in two rooms is the same in both.
class block : public ao_platform_parent {
protected:
    static constexpr int block_depth = 1500;

    explicit block(rt::sprite_id picture) { sprite = picture; }
    block(rt::sprite_id picture, const rt::kind& own_kind) : ao_platform_parent(own_kind) {
        sprite = picture;
    }

    bool clock_runs() const {
        return !common().dialog_active && !common().game_paused && !common().transition_active;
    }

    void on_create() override { depth = block_depth; }
};

class ao_all_stationaryblock final : public block {
public:
    static constexpr rt::kind class_kind{"ao_all_stationaryblock", platforms};

    ao_all_stationaryblock() : block(spr::ao_all_stationaryblock) {}
};

class ao_all_movingblock final : public block {
public:
    static constexpr rt::kind class_kind{"ao_all_movingblock", platforms};

    ao_all_movingblock() : block(spr::ao_all_movingblock) {}

private:
    static constexpr double speed = 2;

    void on_placed(const rt::properties& given) override {
        path_ = {given.text("path"), position()};
        if (path_.empty()) return;
        const block_path::spot now = path_.after(speed * common().gameplay_frame);
        move_to(now.position);
        leg_ = now.leg;
    }

    void on_step() override {
        if (path_.empty() || !clock_runs()) return;
        if (position() == path_.end_of(leg_)) leg_ = path_.leg_after(leg_);
        const rt::vec2 change = unit_steps(position(), path_.end_of(leg_)) * speed;
        move_to(position() + change);
        carry_rider(change);
    }

    block_path path_;
    int leg_ = 0;
};

struct phase_row {
    rt::kind kind;
    rt::sprite_id sprite;
    double opacity;
    double fade; ///< Per frame, toward the other phase.
};
constexpr double faded_opacity = 0.2;
constexpr auto phases = std::to_array<phase_row>({
    {{"ao_all_phasingblock_a", platforms}, spr::ao_all_phasingblock_a, 1, -0.02},
    {{"ao_all_phasingblock_b"}, spr::ao_all_phasingblock_b, faded_opacity, 0.02},
});

/// One phase of a block that comes and goes; only the first is ground. Each phase creates the next.
class phasing_block final : public block {
public:
    explicit phasing_block(const phase_row& phase) : block(phase.sprite, phase.kind), phase_(phase) {}

private:
    enum timer { phase_end };
    static constexpr int phase_frames = 200;
    static constexpr int cycle_frames = 2 * phase_frames;
    static constexpr int warning_frames = 40;

    void on_create() override {
        block::on_create();
        set_time_left(phase_frames);
    }

    void on_room_start() override {
        if (std::exchange(phasing_initialized_, true)) return;
        const int time_shift = cycle_frames - 1 - common().gameplay_frame % cycle_frames;
        if (time_shift > phase_frames)
            set_time_left(time_shift - phase_frames);
        else if (time_shift > 0)
            hand_over(time_shift);
    }

    void on_timer(int /*slot*/) override { hand_over(phase_frames); }

    void on_step() override {
        if (!clock_runs()) {
            if (timers[phase_end] > 1) ++timers[phase_end];
        } else if (timers[phase_end] <= warning_frames) {
            alpha = std::clamp(alpha + phase_.fade, faded_opacity, 1.0);
        }
    }

    /// Also sets the opacity that the fade has reached by then.
    void set_time_left(int frames) {
        timers.arm(phase_end, frames);
        alpha = phase_.opacity + phase_.fade * std::max(warning_frames - frames, 0);
    }

    void hand_over(int frames) {
        const phase_row& other = &phase_ == &phases.front() ? phases.back() : phases.front();
        auto& successor = world().create<phasing_block>(position(), depth, other);
        // Else the return from a pause would take it for a placed block, and flip it.
        successor.phasing_initialized_ = true;
        successor.set_time_left(frames);
        destroy();
    }

    const phase_row& phase_;
    bool phasing_initialized_ = false;
};

/// Crumbles once it has been stood on, and stays away.
class ao_all_temporaryblock_spawner final : public block {
public:
    static constexpr rt::kind class_kind{"ao_all_temporaryblock_spawner", platforms};

    ao_all_temporaryblock_spawner() : block(spr::ao_all_temporaryblock_solid) {}

private:
    enum timer { shake };

    bool shaking() const { return sprite == spr::ao_all_temporaryblock_shaking; }

    void on_create() override {
        block::on_create();
        spawn_key_ = spawn_key_at(*this);
    }

    void on_placed(const rt::properties& given) override { spawn_key_ = spawn_key_at(*this, given); }

    void on_room_start() override {
        // One that shakes has only been through a pause, and keeps the time that it has left.
        if (!shaking() && common().map_enemies.value(spawn_key_) == spawn_map::gone) destroy();
    }

    void on_trodden() override {
        if (shaking()) return;
        play(spr::ao_all_temporaryblock_shaking);
        timers.arm(shake, 1);
        common().map_enemies.set_value(spawn_key_, spawn_map::gone);
    }

    void on_timer(int /*slot*/) override {
        x_offset_ = x_offset_ == 0 ? random().choose({-1, 1}) : 0;
        timers.arm(shake, 1);
    }

    void on_animation_end() override {
        if (!shaking()) return;
        show_splatter(world(), position(), depth - 1, spr::ao_all_temporaryblock_broken,
                      snd::se_all_enemyhurt)
            .end_after(1);
        destroy();
    }

    void on_draw(rt::canvas& target) override {
        target.sprite(sprite, image_index, {x + x_offset_, y}, {.alpha = alpha});
    }

    std::string spawn_key_;
    int x_offset_ = 0;
};

} // namespace

void register_blocks(rt::registry& kinds) {
    kinds.add<ao_all_stationaryblock, ao_all_movingblock, ao_all_temporaryblock_spawner>();
    kinds.add_rows<phasing_block>(phases);
}

} // namespace nilo
