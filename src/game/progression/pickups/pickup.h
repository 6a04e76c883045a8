#pragma once

#include "game/families/pickup_family.h"
#include "game/placing/spawning.h"
#include "game/progression/pickups/rising_card.h"

namespace nilo {

class pc_all_nilo;

enum class pickup_origin {
    placed,  ///< Stands in the room's map for itself, and waits for ever.
    tracked, ///< Made by a spawner, and waits for ever.
    dropped, ///< Made in play; it fades if nobody takes it.
};

struct pickup_row {
    rt::kind kind;
    pickup_origin origin;
    rt::sprite_id sprite;
    int wait_timer = 0; ///< The slot in which a dropped one counts toward its fade.
    spawn_book book = &common_record::map_enemies; ///< Where the others are remembered.
};

/// Everything that flies to the dreamer when touched: it waits, flies, takes effect and shows a card.
class ao_pickup_parent : public actor {
public:
    static constexpr const rt::kind& class_kind = pickup_family;

    bool homing = false;    ///< From take-off on, unless the dreamer turns out to have no use for it.
    bool collected = false; ///< It has taken effect, and only its card is left.

    /// Sends a new pickup straight to the dreamer.
    virtual void start_homing() { take_off(); }

protected:
    /// Runs every frame of a throw, the flight and the card.
    static constexpr int step_timer = 0;
    static constexpr double take_off_speed = 3;

    /// The row must be a constant.
    explicit ao_pickup_parent(const pickup_row& row) : actor(row.kind), row_(row) {}

    void on_create() override;
    void on_placed(const rt::properties& given) override;
    void on_room_start() override;
    void on_timer(int fired) override;
    void on_outside_room() override;
    void on_draw(rt::canvas& target) override;
    void on_draw_end(rt::canvas& target) override;
    void on_carried(rt::vec2 shift) override { y_origin += shift.y; }

    /// Asked at the touch and again on arrival.
    virtual bool can_take_effect() const { return true; }
    virtual void take_effect(pc_all_nilo& player) = 0;
    virtual void draw_card(rt::canvas& target) const = 0;

    /// Runs instead of the flight for a kind that arms the step timer itself.
    virtual void step_waiting() {}
    virtual void take_off();
    virtual void step_flight(pc_all_nilo& player);
    virtual void step_card(const pc_all_nilo& player);
    virtual void step_fade();
    /// Whether it has more to do after taking effect, even with the cards switched off.
    virtual bool lingers() const { return false; }
    virtual void after_card() { destroy(); }

    bool dropped() const { return row_.origin == pickup_origin::dropped; }
    /// Whether a dropped pickup lies in a wall or down in a pit, where nobody could fetch it.
    bool out_of_reach() const;
    void wait(int frames) { timers.arm(row_.wait_timer, frames); }
    void stop_waiting() { timers.stop(row_.wait_timer); }
    void fade_by(double amount);

    double run_speed = take_off_speed;
    double y_origin = 0; ///< The height at which it was made.
    rising_card card;

private:
    void step();
    void collect(pc_all_nilo& player);
    void turn_back();

    const pickup_row& row_;
    std::string spawn_key_;
};

constexpr rt::kind pickup_kind(std::string_view name) {
    return {name, &ao_pickup_parent::class_kind};
}

} // namespace nilo
