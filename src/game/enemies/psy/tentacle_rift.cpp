#include "game/enemies/psy/psy_enemies.h"
#include "game/enemies/psy/summon_preview.h"
#include "game/enemies/steering.h"
#include "game/presentation/explosions.h"
#include "game/presentation/music_box.h"
#include "ids/art_psy_enemies.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <array>

namespace nilo::psy {
namespace {

constexpr enemy_row rift_row = [] {
    enemy_row row =
        with_hits(hit_variant::reference, zone_row(zone, {.sprite = spr::ao_psy_tentaclerift,
                                                          .cr_value = 10,
                                                          .hp_base = 200,
                                                          .box = {-70, 70, -70, 70},
                                                          .arms = {.harmful = false, .by_itself = false},
                                                          .fade = {.step = 0},
                                                          .splatter_spr = {},
                                                          .bar = {.wide = true}}));
    row.hits.wakes = true;
    return row;
}();

/// Where its three arms grow, and how each is turned once the rift is open.
struct rift_arm {
    rt::vec2 root;
    double open_angle;
};
constexpr std::array<rift_arm, 3> arms{{{{0, -60}, 210}, {{-54, 34}, 330}, {{54, 34}, 90}}};
/// The big tentacle in the middle is the small one, thrice as large.
constexpr double middle_scale = 3;

/// A tear ringed with tentacles that opens once it is seen, and then calls up a catillithid and an elder
/// brain in turn, whenever one of them is missing. Touching it does no harm; it dies slowly, over a fire.
class tentacle_rift final : public enemy {
public:
    explicit tentacle_rift(const enemy_variant& variant) : enemy(rift_row, variant) {}

    /// As the dreamer last saw it.
    void open_at_once() {
        open();
        asleep = false;
        y_offset_ = 1; // so that, killed, its arms turn and pull in instead of vanishing
    }

private:
    enum slot { summoning = 0 };
    /// It opens, then watches for a missing creature, then winds up to call it.
    enum class phase { opening, watching, winding_up };

    static constexpr int deciding_frames = 60;
    static constexpr int wind_up_frames = 240;
    static constexpr double growth = 0.0085;
    static constexpr double reach_step = 0.05;
    static constexpr double speed_step = 0.1;
    static constexpr double closing_speed = 2.6; ///< Its arms pull in from here on.
    static constexpr double open_speed = 8;
    static constexpr double closed_angle = 315;
    static constexpr double open_until = 30;
    static constexpr int explosion_frames = 200;

    phase phase_ = phase::opening;
    bool brain_spawn_ = false; ///< What it calls up next.
    int spawn_dir_ = 1;
    triangle_wave bob_{.low = -10, .high = 10, .step = 1};
    double swipe_speed_ = 0;
    double y_offset_ = 0;

    void set_up() override {
        mask = spr::ao_psy_tentaclerift_hitbox;
        scale = {0, 0};
        angle = closed_angle;
        timers.arm(summoning, deciding_frames);
    }

    void open() {
        phase_ = phase::watching;
        swipe_speed_ = open_speed;
        angle = 0;
        scale = {1, 1};
        attackable = true;
    }

    void on_step() override {
        if (timers.running(removal_timer))
            close();
        else
            enemy::on_step();
    }

    void act() override {
        if (asleep) return;
        switch (phase_) {
        case phase::opening: grow(); break;
        case phase::winding_up:
            spawn_dir_ = side_of_player();
            bob_.advance();
            break;
        case phase::watching: break;
        }
    }

    /// It grows, then swings its arms open faster and faster.
    void grow() {
        if (scale.y < 1) {
            const double grown = scale.y + growth;
            scale = grown >= 1 ? rt::vec2{1, 1} : rt::vec2{grown, grown};
            return;
        }
        y_offset_ = std::min(y_offset_ + reach_step, 1.0);
        swipe_speed_ += speed_step;
        if (angle - swipe_speed_ > open_until) {
            angle -= swipe_speed_;
            return;
        }
        open();
        if (tracked) common().map_enemies.set_mark(id(), rift_open);
    }

    void close() {
        if (swipe_speed_ > 0) {
            const bool pulling_in = swipe_speed_ <= closing_speed;
            swipe_speed_ -= speed_step;
            angle += swipe_speed_;
            if (pulling_in) y_offset_ = std::max(y_offset_ - reach_step, 0.0);
        } else if (scale.x > 0) {
            const double shrunk = std::max(scale.x - growth, 0.0);
            scale = {shrunk, shrunk};
        }
    }

    const summon_look& next_look() const { return brain_spawn_ ? brain_look : catillithid_look; }
    const enemy_trio& next_kind() const { return *next_look().kind; }
    const enemy_trio& other_kind() const { return brain_spawn_ ? catillithids : elder_brains; }
    bool any(const enemy_trio& kind) const { return world().count(kind.untracked.kind) > 0; }

    // Whether a kind is missing is asked when a wind-up starts, not when it ends.
    void on_own_timer(int /*summoning*/) override {
        timers.arm(summoning, deciding_frames);
        if (phase_ == phase::opening || common().enemy_paused) return;
        if (phase_ == phase::winding_up) {
            summon();
            phase_ = phase::watching;
            brain_spawn_ = !brain_spawn_;
            return;
        }
        if (any(next_kind())) {
            if (any(other_kind())) return;
            brain_spawn_ = !brain_spawn_;
        }
        phase_ = phase::winding_up;
        timers.arm(summoning, wind_up_frames);
    }

    void summon() {
        const enemy_trio& kind = next_kind();
        auto* made = rt::instance_cast<enemy>(world().create(
            kind.untracked.kind, summon_point(next_look(), position(), bob_.value), *kind.spawns.depth));
        if (!made) return;
        made->face(spawn_dir_);
        made->experience = false;
        if (brain_spawn_) start_bob_at(*made, bob_.value);
    }

    void on_killing_blow() override { timers.stop(summoning); }

    /// A sweep leaves its summoning running, so that a wind-up under way still ends in a creature. It is
    /// marked gone at once, so that leaving while it closes does not bring it back.
    void on_death() override {
        if (tracked) common().map_enemies.set_mark(id(), rift_gone);
        count_defeat();
        pay_rewards();
        explode_building(world(), position(), depth - 1);
        remove_after(explosion_frames);
    }

    bool bar_shown() const override { return attackable && hp_current > 0; }
    rt::vec2 bar_point() const override { return centre() + rt::vec2{0, body.bottom_bb + bar_gap}; }
    static constexpr double bar_gap = 12;

    void draw_body(rt::canvas& target) override;
    void draw_preview(rt::canvas& target, double beat) const;
};

void tentacle_rift::draw_body(rt::canvas& target) {
    const double beat = music_box_frame(world());
    const bool open = phase_ != phase::opening && timers.idle(removal_timer);
    const rt::vec2 shown = open ? rt::vec2{1, 1} : scale;
    {
        const auto untinted = target.shade(rt::no_shader{});
        for (const rift_arm& arm : arms)
            target.sprite(spr::ao_psy_teletentacle_lesser, beat, position() + arm.root, {.scale = shown});
        target.sprite(spr::ao_psy_teletentacle_lesser, beat, position(), {.scale = shown * middle_scale});
    }
    if (open) {
        for (const rift_arm& arm : arms)
            target.sprite(spr::ao_psy_teletentacle_base, 0, position() + arm.root);
        for (const rift_arm& arm : arms)
            target.sprite(spr::ao_psy_teletentacle_combo, image_index, position() + arm.root,
                          {.angle = arm.open_angle});
        target.sprite(spr::ao_psy_teletentacle_cap, image_index, position() + arms[0].root,
                      {.angle = arms[0].open_angle});
        const auto untinted = target.shade(rt::no_shader{});
        draw_preview(target, beat);
        return;
    }
    if (y_offset_ <= 0) return;
    const auto untinted = target.shade(rt::no_shader{});
    for (const rift_arm& arm : arms) target.sprite(spr::ao_psy_teletentacle_base, 0, position() + arm.root);
    for (const rift_arm& arm : arms)
        target.sprite(spr::ao_psy_teletentacle_swipe, beat, position() + arm.root,
                      {.scale = {1, y_offset_}, .angle = angle + arm.open_angle});
}

void tentacle_rift::draw_preview(rt::canvas& target, double beat) const {
    const int left = timers[summoning];
    if (phase_ != phase::winding_up || left <= 0) return;
    const double wound = static_cast<double>(wind_up_frames - left) / wind_up_frames;
    draw_summon_preview(target, next_look(), beat, position(), bob_.value, spawn_dir_, wound);
}

} // namespace

void restore_rift(enemy& made, std::optional<int> remembered) {
    if (remembered == rift_open) rt::instance_cast<tentacle_rift>(&made)->open_at_once();
}

void register_tentacle_rifts(rt::registry& kinds) {
    tentacle_rifts.add_to<tentacle_rift>(kinds);
}

} // namespace nilo::psy
