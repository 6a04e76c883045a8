/*
 * Runs a tent that sends out killer clowns and clown cars by turns, all from one timer. An act
 * takes two firings: a check, made every 60 frames, finds its performers gone and announces it,
 * and the firing after the act's own interval summons it. When the tent is brought down, the
 * defeat and the rewards are settled at once, and the ruin then sinks and turns grey until its
 * removal timer runs out.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/presentation/explosions.h"
#include "ids/art_air_enemies.h"
#include "runtime/drawing/canvas.h"

namespace nilo::air {
namespace {

/// One of the things that a tent sends out in turn.
struct circus_act {
    const enemy_trio* performer;
    const enemy_trio* company; ///< These too must have left before the act is repeated.
    int interval;              ///< From then until it comes.
};
constexpr std::array<circus_act, 2> programme{{
    {&killer_clowns, &killer_clowns, 180},
    {&clown_cars, &passengers, 240},
}};
constexpr int watch_frames = 60;
constexpr rt::vec2 doorway{-80, -50};

constexpr double peak_height = 184;
constexpr double number_lift = 32;

constexpr int sinking_frames = 200;
constexpr double sinking_step = 0.004;
constexpr int greying_frames = 160;
constexpr int darkest_grey = 95;

constexpr tile_box tent_box{-180, 0, -100, 100};
constexpr double bar_drop = 12; // Under its base.

constexpr enemy_row tent_row = zone_row(zone, {.sprite = spr::ao_air_circustent,
                                               .cr_value = 10,
                                               .hp_base = 200,
                                               .box = tent_box,
                                               .arms = {.harmful = false},
                                               .drop_lift = 50,
                                               .splatter_spr = {},
                                               .corpse_spr = spr::ao_air_circustent_corpse,
                                               .bar = {.lift = tent_box.top_bb - bar_drop, .wide = true}});

/// Harmless itself, it keeps one killer clown and one clown car in the ring until it is brought down.
class circus_tent final : public enemy {
public:
    explicit circus_tent(const enemy_variant& variant) : enemy(tent_row, variant) {}

private:
    enum slot { producing = 0 };

    bool sinking() const { return timers.running(removal_timer); }
    // Counts the whole world, so performers that another tent sent out hold the act back too.
    bool in_the_ring(const enemy_trio& kind) const { return world().count(kind.untracked.kind) > 0; }

    void set_up() override { timers.arm(producing, watch_frames); }

    void on_own_timer(int /*producing*/) override {
        // Armed before anything else, so that an inactive tent keeps watching. An act already
        // announced is then put off, not lost.
        timers.arm(producing, watch_frames);
        if (!active()) return;

        const circus_act& next = programme[next_act_];
        // True from the start, so the first clown comes at the first active firing without a check
        // of the ring.
        if (announced_) {
            next.performer->summon(world(), ahead(doorway)).experience = false;
            next_act_ = (next_act_ + 1) % programme.size();
            announced_ = false;
        } else if (!in_the_ring(*next.performer) && !in_the_ring(*next.company)) {
            announced_ = true;
            // Replaces the 60 frames armed above. A killer clown thus returns 180 frames after the
            // check that found it gone, up to 240 after it left. Each act looks only for its own
            // performers, so a car may come while the clown is still about.
            timers.arm(producing, next.interval);
        }
    }

    rt::vec2 number_point() const override { return {x, y - number_lift}; }
    // The show stops with the blow itself, so no act can slip out before `on_death` runs.
    void on_killing_blow() override { timers.stop(producing); }

    void on_death() override {
        timers.stop(producing);
        mark_gone(); // At once: the dreamer need not stay to watch it sink.
        count_defeat();
        pay_rewards();
        explode_building(world(), {x, y - row().drop_lift}, depth - 1);
        remove_after(sinking_frames);
    }

    void on_step() override {
        enemy::on_step();
        if (!sinking()) return;
        const int left = timers[removal_timer];
        // Takes off 0.004 for each of the last 199 frames, about 0.8 in all, so a tent of full
        // height ends at about a fifth of it.
        if (left < sinking_frames) scale.y -= sinking_step;
        if (left < greying_frames) {
            // Runs from 95 + 159 = 254 down toward 95. The two constants may not add up to more
            // than 256, or the first greys would wrap around to near black.
            const auto grey = static_cast<std::uint8_t>(darkest_grey + left);
            tint = {grey, grey, grey};
        }
    }

    // A ruin takes no hit flash, which leaves the greying tint to show.
    rt::shader hit_tint() const override { return sinking() ? rt::no_shader{} : enemy::hit_tint(); }

    void draw_body(rt::canvas& target) override {
        draw_self(target);
        // The peak comes down with the scale, from 184 above the base to about 37. The topper
        // itself is neither squashed nor greyed.
        target.sprite(spr::ao_air_circustent_topper, 0, {x, y - peak_height * scale.y}, {.alpha = alpha});
    }

    std::size_t next_act_ = 0;
    bool announced_ = true; ///< The next act comes when the timer fires.
};

} // namespace

void register_circus_tents(rt::registry& kinds) {
    circus_tents.add_to<circus_tent>(kinds);
}

} // namespace nilo::air
