#pragma once

#include "game/enemies/enemy.h"

namespace nilo {

enum class boss_phase { intro, fight, dying };

/// What beating a boss counts for and pays.
struct boss_prize {
    story_zone zone; ///< Its dream, whose concept it drops for a win before the rescue clock has run out.
    double fountain_lift; ///< Its stars spring from this far above it.
};

/// Completes the row of a boss's head.
constexpr enemy_row boss_head_row(enemy_row row) {
    row.scaling = scaling::boss_head;
    row.arms = {.harmful = false, .by_itself = false};
    row.wakes = waking::never_sleeps;
    row.hits = hits::boss_head;
    row.item_drops = false;
    row.bar = no_bar;
    row.flinch_tint = row.blocking_tint = {0.5, 0, 0, 0.3};
    return row;
}

/// The member of a boss that holds its hit points and picks its attacks. It keeps the HUD's bar up to date,
/// and when it falls it pays out and wins the dream. `boss_arrival` brings it on; `boss_part`s fight for it.
class boss_head : public enemy {
public:
    static constexpr int standing_depth = 1290;
    static constexpr int no_attack = -1;

    boss_phase boss_setup = boss_phase::intro;
    int boss_attack = no_attack;
    int boss_step = 0; ///< Frames since the attack was picked. Others follow it through a `step_reader`.

    /// Tells one attack from the next.
    int attacks_begun() const { return attacks_begun_; }
    /// While it is, its parts stand still too.
    bool held_still() const { return paused(); }

    /// Ends the intro.
    virtual void begin_fight() { boss_setup = boss_phase::fight; }

protected:
    /// The killing blow stops both.
    enum head_timer { voice_timer = 1, attack_timer = 2 };

    /// The row and the prize must be constants.
    boss_head(const enemy_row& row, const boss_prize& prize) : enemy(row), prize_(prize) {}

    rt::voice_id boss_sfx = rt::voice_id::none; ///< Its voice, which never outlasts it.

    /// Starts an attack, and has `attack_timer` fire when it is over.
    void begin_attack(int attack, int frames);

    void set_up() override;
    void on_wounded(double damage) override;
    void on_killing_blow() override;
    void on_death() override;
    void on_clean_up() override;

private:
    /// One tick of the defeat.
    void on_removal() final;
    void spill_stars();
    void end_defeat();

    const boss_prize& prize_;
    int attacks_begun_ = 0;
    int boss_stars_ = 0;
    int death_delay_ = 0;
};

/// Hands out each step of a head's attacks exactly once. A pause can begin or end between the head's count
/// and its reader's turn, so merely copying `boss_step` would drop steps and repeat others.
class step_reader {
public:
    /// Calls `on_step(int)` for each step of the present attack that it has not given yet.
    template <class Handler>
    void catch_up(const boss_head& head, Handler on_step) {
        if (attack_ != head.attacks_begun()) {
            attack_ = head.attacks_begun();
            next_ = 0;
        }
        if (head.boss_attack == boss_head::no_attack) return;
        while (next_ <= head.boss_step) on_step(next_++);
    }

private:
    int attack_ = 0;
    int next_ = 0;
};

} // namespace nilo
