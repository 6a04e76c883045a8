#pragma once

#include "game/attacks/damage.h"
#include "game/families/pa_parent.h"
#include "game/rules/element.h"

#include <optional>
#include <vector>

namespace nilo {

/// Where attacks are made: just in front of the dreamer.
inline constexpr int attack_depth = 300;

/// The way the dreamer faces; right without one.
int player_facing(const rt::world& world);

/// Anything of the dreamer's that hurts. It only has to be there: the enemies it touches do the rest, and
/// read these fields for it.
class attack : public pa_parent {
public:
    static constexpr rt::kind class_kind{"pa_attack_parent", &pa_parent::class_kind};

    static constexpr int rehit_timer = 0; ///< In the kinds that hit more than once.
    static constexpr int kill_credit_timer = 11;
    static constexpr int ranged_flinch = 15;

    double base_damage = 0; ///< Of the next hit; at 0 it touches nobody.
    element ele_affinity = element::phy;
    int flinch_time = ranged_flinch;
    bool knockback = false;  ///< Also turned on, for good, by the first weakness that it finds.
    double charge_steal = 0; ///< The share of the damage that the dreamer gets back.
    steal_kind charge_type = steal_kind::life;
    int move_dir = 1; ///< 1 right, -1 left.

    /// Puts an enemy on the hit list. False if it was there already.
    bool register_hit(rt::instance_id victim);
    /// Whether that enemy is on the hit list.
    bool has_hit(rt::instance_id victim) const;
    /// The credit comes in the next frame, and only once for all the kills of this one.
    void report_kill() { timers.arm(kill_credit_timer, 1); }

protected:
    attack() = default;
    explicit attack(const rt::kind& own_kind) : pa_parent(own_kind) {}

    void on_timer(int slot) override;
    /// Pays a credit still due, so that a kill counts even when its attack goes first. Kinds that clean up
    /// more call this too.
    void on_clean_up() override;
    /// Gives the attack's concept, if it has one, a point of experience.
    virtual void on_kill_credit();

    /// An offset that is given facing right, turned to `move_dir`.
    rt::vec2 ahead(rt::vec2 offset) const { return {offset.x * move_dir, offset.y}; }
    int level_of(concept_kind family) const { return data().concepts.level[family]; }

    /// Makes it an attack of a concept: with its element, its level in the damage, and its credit.
    void join_concept(concept_kind family, const damage_rule& rule);
    /// A blow at close quarters staggers for longer.
    void make_melee();
    /// A charged attack knocks back, and steals what the equipped item says.
    void make_charged();
    void steal_as_charged();

    /// Fixes the range, whatever bonuses come and go later, and draws the first hit from it.
    void set_damage(damage_range range);
    /// Lets everyone be hit again, with a new draw.
    void renew_hits();
    /// A new draw from the fixed range, for the next hit.
    void redraw_damage();
    void forget_hits() { hit_array_.clear(); }
    /// Renews its hits at this period, on `rehit_timer`.
    void hit_every(int frames);
    /// Arms timer `slot`, from which on it loses `step` of alpha a frame, and ends once it has faded.
    /// Stopping that timer saves it.
    void fade_after(int slot, int frames, double step);
    /// While this holds, a fade that has run out waits a frame before it ends the attack.
    virtual bool fade_waits() const { return false; }

private:
    void fade();

    std::optional<concept_kind> family_;
    damage_range range_;
    std::vector<rt::instance_id> hit_array_;
    int hit_period_ = 0;
    int fade_timer_ = -1;
    double fade_step_ = 0;
};

} // namespace nilo
