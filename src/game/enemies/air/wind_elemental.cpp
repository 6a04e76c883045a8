/*
 * Moves a flying enemy along a sine wave and carries a looping wind sound with it. The middle of
 * the wave and its phase are kept apart from y, which cruising overwrites each frame, so whatever
 * else moves the body must move the middle too. A knockback suspends the wave, which starts again
 * from the height where the body comes to rest.
 */
#include "game/enemies/air/air_enemies.h"
#include "game/enemies/flyer.h"
#include "ids/art_air_enemies.h"
#include "runtime/numbers.h"

#include <optional>

namespace nilo::air {
namespace {

constexpr double run_max = 3;
constexpr double bob_height = 64;
constexpr double bob_degrees = 2;

constexpr enemy_row wind_row = zone_row(
    zone,
    {.sprite = spr::ao_air_windelemental,
     .cr_value = 2,
     .hp_base = 40,
     .box = {-32, 31, -64, 63},
     .fade = {.step = 0.024, .opacity = 0.6},
     .pushable = true,
     .reaction = {
         .hop = -2, .speed = 8, .turn = reaction_rule::turning::none, .plain = reaction_rule::shove::away}});

/// A howling gust that sweeps across the view in waves, and comes back at the dreamer's height.
class wind_elemental final : public flyer {
public:
    explicit wind_elemental(const enemy_variant& variant) : flyer(wind_row, variant) {}

private:
    void set_up() override {
        aud_emitter_.emplace(world().sound(), position(), data().volume.vol_se);
        aud_emitter_->play(snd::se_air_wind, {.loop = true});
        face_player();
        image_index = random().integer(0, frame_count() - 1);
        initial_y_ = y;
        theta_ = random().integer(0, rt::full_turn);
        y = height_on_wave();
    }

    // With a middle of 200, a phase of 30 gives 232 and one of 90 gives 264. At 2 degrees a frame
    // a whole wave takes 180 frames.
    double height_on_wave() const { return rt::round(initial_y_ + bob_height * rt::sin_degrees(theta_)); }

    void restart_wave(double height) {
        initial_y_ = height;
        // The sine of 0 is 0, so the wave starts exactly at the given height.
        theta_ = 0;
    }

    void act() override {
        if (asleep || timers.running(removal_timer)) return;
        x += tile_body::stride(run_speed);
        if (knockback)
            reel();
        else
            cruise();
        aud_emitter_->move_to(position());
    }

    void cruise() {
        run_speed = rt::approach(run_speed, facing() * run_max, inertia);
        const rt::vec2 dreamer = player_position();
        // Multiplying by the facing measures how far it has flown past the dreamer. The product is
        // negative while it approaches, so it turns only after passing by more than the game's
        // width.
        if ((x - dreamer.x) * facing() > common().game_width) {
            face(-facing());
            restart_wave(dreamer.y);
        }
        y = height_on_wave();
        theta_ += bob_degrees;
    }

    void reel() {
        sink();
        run_speed = rt::approach(run_speed, 0, inertia);
        if (run_speed != 0) return;
        knockback = false;
        restart_wave(y);
    }

    void on_carried(rt::vec2 shift) override {
        flyer::on_carried(shift);
        // Without this the next cruising frame would put it back at the height it had before it
        // was carried.
        initial_y_ += shift.y;
        aud_emitter_->move_to(position());
    }

    void on_clean_up() override { aud_emitter_.reset(); }

    double initial_y_ = 0; ///< The middle of its wave.
    double theta_ = 0;
    std::optional<rt::emitter> aud_emitter_;
};

} // namespace

void register_wind_elementals(rt::registry& kinds) {
    wind_elementals.add_to<wind_elemental>(kinds);
}

} // namespace nilo::air
