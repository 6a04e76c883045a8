#pragma once

#include "game/actor.h"

#include <optional>

namespace nilo {

/// The show that a dream's own boss puts on: the music changes, and the sky flickers until it is the boss's.
struct boss_overture {
    rt::sprite_id calm_sky;
    rt::sound_id fight_music;
};

struct boss_arrival_row {
    rt::kind kind;
    const rt::kind* head; ///< A `boss_head` that is in the registry.
    std::string_view name;
    double head_y;                           ///< The head appears here, at the dreamer's x.
    std::optional<boss_overture> overture{}; ///< Without one it appears at once.
};

/// Brings on a boss, fills its bar on the HUD, starts the fight and leaves. A boss needs no more than a row.
class boss_arrival final : public actor {
public:
    /// The row must be a constant.
    explicit boss_arrival(const boss_arrival_row& row) : actor(row.kind), row_(row) {}

private:
    enum timer { staging, flickering };

    void on_create() override;
    void on_timer(int slot) override;

    void raise_head();
    void fill_bar();
    void begin_fight();
    void flicker();

    const boss_arrival_row& row_;
    rt::instance_id boss_inst_ = rt::instance_id::none;
    int flicker_ = 0;
};

} // namespace nilo
