#include "game/families/pa_parent.h"
#include "game/placing/neighbours.h"
#include "game/player/player.h"
#include "game/presentation/headline_banners.h"
#include "game/run/run_shell.h"
#include "game/world/dreams.h"
#include "game/world/level_objects.h"
#include "ids/art_world.h"
#include "ids/rooms.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

/// A gate that changes rooms behind a black screen, which then fades.
class fading_gate : public actor {
protected:
    /// Whatever else the crossing takes.
    virtual void send(pc_all_nilo& player) = 0;

    void on_create() override {
        collide_with<pc_all_nilo>([this](pc_all_nilo& player) {
            // A fallen dreamer who drops through it as the iris closes is on his way to the flag already.
            if (warping || world().room_change_pending() || player.stats().player_currenthp <= 0) return;
            warping = true;
            common().transition_alpha = 1;
            world().go_to(target_rm);
            send(player);
        });
    }

    rt::room_id target_rm;
    bool warping = false;
};

/// Joins rooms that share no ground. The dreamer keeps the same offset from the gate.
class ao_all_roomgate_fade final : public fading_gate {
public:
    static constexpr rt::kind class_kind{"ao_all_roomgate_fade"};

private:
    static constexpr double unchanged = -1;
    static constexpr rt::vec2 western_doorway{100, unchanged};

    void on_create() override {
        fading_gate::on_create();
        mask = spr::ao_all_roomgate_fade;
        target_rm = world().room().id().next();
    }

    void on_placed(const rt::properties& given) override {
        if (const auto east = neighbouring_room(world(), eastward)) {
            target_rm = *east;
            target_ = western_doorway;
        }
        target_rm = room_property(given, "target_rm", target_rm);
        target_ = {given.number("target_x", target_.x), given.number("target_y", target_.y)};
        offset_ = {given.number("x_offset", 0), given.number("y_offset", 0)};
    }

    void send(pc_all_nilo& player) override {
        const rt::vec2 shift = offset_ + rt::vec2{target_.x == unchanged ? 0 : target_.x - x,
                                                  target_.y == unchanged ? 0 : target_.y - y};
        player.move_to(player.position() + shift);
        player.particles.clear();
        for (pa_parent& each : world().all<pa_parent>())
            if (each.attached) each.carry(shift);
    }

    rt::vec2 target_{708, 731};
    rt::vec2 offset_;
};

/// A door out of the hub, which starts a run. The first room of the dream places the dreamer.
class dream_gate : public fading_gate {
protected:
    void send(pc_all_nilo& player) override {
        common_record& run = common();
        run.star_collected = run.mission_completion = run.dream_seconds = 0;
        run.damage_taken = run.death_taken = run.enemy_defeated = 0;
        player.settle();
        player.particles.clear();
        show_zone_title(world());
    }

    void on_room_end() override {
        if (warping) world().canvas().flush_textures();
    }
};

class ao_all_voidgate final : public dream_gate {
public:
    static constexpr rt::kind class_kind{"ao_all_voidgate"};

private:
    void on_create() override {
        dream_gate::on_create();
        sprite = spr::ao_all_voidgate;
        target_rm = rm::unk_a_00_00;
    }
};

/// Leads to the dream that was chosen at the hub's machine.
class ao_all_worldgate final : public dream_gate {
public:
    static constexpr rt::kind class_kind{"ao_all_worldgate"};

private:
    static constexpr double rescue_seconds = 599;
    void on_create() override {
        dream_gate::on_create();
        sprite = spr::ao_all_worldgate;
        const run_shell* shell = find_run_shell(world());
        target_rm = world_gate_room(shell ? shell->selection.dream_target : 0);
    }

    void send(pc_all_nilo& player) override {
        common().dream_sync = rescue_seconds;
        dream_gate::send(player);
    }
};

} // namespace

void register_fading_gates(rt::registry& kinds) {
    kinds.add<ao_all_roomgate_fade, ao_all_voidgate, ao_all_worldgate>();
}

} // namespace nilo
