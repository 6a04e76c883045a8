/*
 * Runs the balloon enemies, which home in on the player and, when killed, burst into two of the
 * next smaller size. The sizes are chained through their halves, from large to medium to small,
 * whose null half ends the chain, so one large balloon can yield two medium and then four small
 * ones. A killing blow just sets a flag; the halves are created in on_removal and tumble before
 * they start homing.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/flyer.h"
#include "ids/art_air_enemies.h"
#include "runtime/numbers.h"

#include <functional>

namespace nilo::air {
namespace {

// The two structs point at each other, so the constants below run from the smallest up, each
// naming one already defined.
struct balloon_half;

struct balloon_size {
    enemy_row row;
    double run_max;
    double jump_max;
    const balloon_half* half = nullptr; ///< It bursts into two of these.
};

struct balloon_half {
    enemy_variant variant;
    const balloon_size* size;
    int depth;
    double offset; ///< From the one that burst, on both axes.
};

// Works on its own copy of the row and overwrites hp_base, box and reaction, so setting those in a
// caller's row has no effect. A radius of 48 gives a box from -48 to 48 on both axes.
constexpr enemy_row balloon_row(double radius, enemy_row row) {
    row.hp_base = 20;
    row.box = {-radius, radius, -radius, radius};
    row.arms.by_itself = false;
    row.pushable = true;
    row.reaction = homing_reaction;
    return zone_row(zone, row);
}

constexpr fading_in at_once{.step = 0};

constexpr balloon_size small{
    .row = balloon_row(16, {.sprite = spr::ao_air_smallclownballoon, .cr_value = 1, .fade = at_once}),
    .run_max = 5,
    .jump_max = -7};
constexpr balloon_half small_half{.variant = {{"ao_air_smallclownballoon_untracked", &large_enemies}, false},
                                  .size = &small,
                                  .depth = 900,
                                  .offset = 16};

constexpr balloon_size medium{.row = balloon_row(32, {.sprite = spr::ao_air_mediumclownballoon,
                                                      .cr_value = 2,
                                                      .fade = at_once,
                                                      .splatter_spr = {},
                                                      .death_snd = snd::se_air_balloonpop}),
                              .run_max = 4,
                              .jump_max = -6,
                              .half = &small_half};
constexpr balloon_half medium_half{
    .variant = {{"ao_air_mediumclownballoon_untracked", &large_enemies}, false},
    .size = &medium,
    .depth = 1000,
    .offset = 24};

constexpr balloon_size large{.row = balloon_row(48, {.sprite = spr::ao_air_largeclownballoon,
                                                     .cr_value = 4,
                                                     .splatter_spr = {},
                                                     .death_snd = snd::se_air_balloonpop}),
                             .run_max = 3,
                             .jump_max = -5,
                             .half = &medium_half};

/// How each of the two halves leaves.
struct burst_throw {
    int side; ///< -1 above, 1 below.
    double run_speed;
    double jump_speed;
};
constexpr burst_throw burst_throws[] = {{-1, 6, -4}, {1, 8, 4}};

constexpr int harmless_frames = 30;

/// Drifts after the dreamer. Popped by an attack, all but the smallest burst into two smaller ones.
class balloon final : public flyer {
public:
    balloon(const enemy_variant& variant, const balloon_size& size) : flyer(size.row, variant), size_(size) {}

private:
    enum slot { arming = 0 };

    void set_up() override {
        jump_max = size_.jump_max;
        current_angle_ = rt::direction(position(), player_position());
        // The rows turn off arms.by_itself, so it is this timer, through on_own_timer, that arms a
        // balloon.
        timers.arm(arming, harmless_frames);
    }

    void on_own_timer(int /*arming*/) override { arm(); }

    void act() override {
        if (asleep || timers.running(removal_timer)) return;
        // A newly released half has knockback set, so it tumbles first and homes only once that
        // flag is clear.
        if (knockback)
            tumble();
        else
            current_angle_ = home_in(current_angle_, size_.run_max);
    }

    // Nothing else sets the flag, so a balloon removed without a killing blow leaves no halves.
    void on_killing_blow() override { balloon_split_ = size_.half != nullptr; }

    void on_removal() override {
        if (balloon_split_)
            for (const burst_throw& thrown : burst_throws) release(*size_.half, thrown);
        flyer::on_removal();
    }

    void release(const balloon_half& half, const burst_throw& thrown) const {
        const int toward = player_position().x > x ? 1 : -1;
        // A large balloon at (100, 100) with the player to its right releases its halves at (76,
        // 76) and (76, 124), on the side away from the player. An equal x counts as the player
        // being on the left.
        const rt::vec2 at{x - toward * half.offset, y + thrown.side * half.offset};
        auto& made = world().create<balloon>(at, half.depth, half.variant, *half.size);
        made.asleep = false;
        made.current_angle_ = rt::direction(position(), player_position());
        made.face(toward);
        made.knockback = true;
        made.run_speed = thrown.run_speed;
        made.jump_speed = thrown.jump_speed;
        made.timers.arm(flinch_timer, newborn_flinch);

        made.experience = experience;
        made.image_speed = image_speed;
        made.frozen = frozen;
        made.slowed = slowed;
        // The timers go along with the frozen and slowed flags, so a half carries on with the
        // ailment where the burst balloon left off.
        for (const int ailment : {freeze_timer, slow_timer}) made.timers[ailment] = timers[ailment];
    }

    const balloon_size& size_;
    double current_angle_ = 0;
    bool balloon_split_ = false;
};

} // namespace

void register_balloons(rt::registry& kinds) {
    // A balloon keeps a reference to its size, so the constant itself must be handed over, not a
    // temporary copy.
    large_balloons.add_to<balloon>(kinds, std::cref(large));
    for (const balloon_half* half : {&medium_half, &small_half})
        kinds.add(half->variant.kind,
                  [half] { return std::make_unique<balloon>(half->variant, *half->size); });
}

} // namespace nilo::air
