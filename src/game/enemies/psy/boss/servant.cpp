#include "game/enemies/psy/boss/parts.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/psy/summon_preview.h"
#include "game/enemies/steering.h"
#include "ids/art_psy_boss.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <array>
#include <vector>

namespace nilo::psy {
namespace {

constexpr enemy_row servant_row = boss_part_row(
    with_hits(hit_variant::passes_through, zone_row(zone, {.sprite = spr::ao_psy_boss_servant,
                                                           .box = {-70, 70, -70, 70},
                                                           .arms = {.harmful = false, .by_itself = false},
                                                           .fade = {.step = 0}})),
    hits::none);

/// What a servant may let out, while fewer than two of its kind that code made roam the room.
constexpr std::array servant_looks{brain_look, catillithid_look,
                                   summon_look{&large_slimes, spr::ao_psy_largeslime_jump},
                                   summon_look{&eye_flies, spr::ao_psy_eyefly}};
constexpr int most_of_a_kind = 2;

/// A rift that the howling head opens beside itself. It shows what it is about to let out for two seconds,
/// lets it out facing the dreamer, and closes. It neither hurts nor can be hurt.
class boss_servant final : public boss_part {
public:
    boss_servant() : boss_part(servant_row, servant_kind) {}

private:
    enum slot { summoning = 0 };

    static constexpr int opening_frames = 60;
    static constexpr int preview_frames = 120;
    static constexpr double full_size = 3;
    static constexpr double size_step = 0.06;

    const summon_look* chosen_ = nullptr;
    bool spawn_delay_ = false; ///< Showing what comes.
    triangle_wave bob_{.low = -10, .high = 10, .step = 1};
    int spawn_dir_ = 1;

    void set_up() override {
        std::vector<const summon_look*> candidates;
        for (const summon_look& look : servant_looks)
            if (world().count(look.kind->untracked.kind) < most_of_a_kind) candidates.push_back(&look);
        if (candidates.empty()) return destroy();
        chosen_ = candidates[random().integer(0, static_cast<int>(candidates.size()) - 1)];
        scale = {0, 0};
        timers.arm(summoning, opening_frames);
    }

    bool ends_at_once() const override { return true; }

    void serve(boss_head& /*head*/) override { open_and_close(); }
    void stand_by(boss_head& /*head*/) override { hold(); }
    // Without a head it still lets its creature out.
    void orphaned() override {
        if (paused())
            hold();
        else
            open_and_close();
    }

    void open_and_close() {
        // Once the head has fallen it lets nothing out, nor shows what it would have.
        if (hp_current <= 0) {
            spawn_delay_ = false;
            timers.stop(summoning);
        }
        if (timers.running(summoning)) {
            const double grown = std::min(scale.y + size_step, full_size);
            if (scale.y < full_size) scale = {grown, grown};
            if (spawn_delay_) {
                spawn_dir_ = side_of_player();
                bob_.advance();
            }
            return;
        }
        if (scale.y <= 0) return destroy();
        const double shrunk = std::max(scale.y - size_step, 0.0);
        scale = {shrunk, shrunk};
    }

    void hold() {
        if (timers[summoning] > 1) ++timers[summoning];
    }

    void on_own_timer(int /*summoning*/) override {
        // The head's fall sweeps the room before this servant's next step can see it, so it looks here too:
        // a creature let out now would outlive the fight.
        if (const boss_head* served = head(); served && served->hp_current <= 0) {
            spawn_delay_ = false;
            return;
        }
        if (!spawn_delay_) {
            spawn_delay_ = true;
            timers.arm(summoning, preview_frames);
            return;
        }
        spawn_delay_ = false;
        release();
    }

    void release() const {
        const enemy_trio& kind = *chosen_->kind;
        enemy& made = kind.summon(world(), summon_point(*chosen_, position(), bob_.value));
        made.face(spawn_dir_);
        made.asleep = false;
        if (&kind == &elder_brains) start_bob_at(made, bob_.value);
    }

    void draw_body(rt::canvas& target) override {
        draw_self(target);
        const int left = timers[summoning];
        if (!spawn_delay_ || left <= 0) return;
        const double wound = static_cast<double>(preview_frames - left) / preview_frames;
        draw_summon_preview(target, *chosen_, image_index, position(), bob_.value, spawn_dir_, wound);
    }
};

} // namespace

void register_boss_servants(rt::registry& kinds) {
    kinds.add(servant_kind, [] { return std::make_unique<boss_servant>(); });
}

} // namespace nilo::psy
