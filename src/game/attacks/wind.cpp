// The wind concept: fans of tornadoes, and the Hurricane.

#include "game/attacks/families.h"
#include "game/attacks/stacking_buff.h"
#include "game/attacks/trigger.h"
#include "game/attacks/wind_shots.h"
#include "game/player/player.h"

namespace nilo {
namespace {

constexpr concept_kind wind = concept_kind::wind;

/// A column of wind under the dreamer that grows wider and stronger with each stack.
class hurricane final : public stacking_buff {
public:
    static constexpr rt::kind class_kind{"pa_air_wind_special", &stacking_buff::class_kind};

private:
    // Only howl_timer is handled in this class; fade_timer goes on to stacking_buff::on_timer.
    // Slots share one number space, so a new one must not repeat a number that the base class
    // uses.
    enum timer { howl_timer = 1, fade_timer };

    static constexpr int hit_period = 30;
    static constexpr int howl_period = 240;
    static constexpr double damage_per_stack = 5;
    static constexpr double damage_spread = 4;
    // The picture lies on its side, so its x scale is the column's height.
    static constexpr double upright = 90;
    static constexpr double height = 2.5;
    static constexpr double least_width = 2;
    static constexpr double width_per_stack = 0.5;
    static constexpr double below_player = 296;
    static constexpr double full_alpha = 0.6;
    static constexpr double fade_step = 0.04;

    void on_create() override {
        stacking_buff::on_create();
        sprite = spr::pa_air_wind_special;
        angle = upright;
        depth = depth_beside_player(true);
        on_stacks_changed(1);
        hit_every(hit_period);
        howl();
    }

    // With 4 stacks the width scale is 2 + 0.5 * 4 = 4 and the damage runs from 20 to 24.
    void on_stacks_changed(int /*change*/) override {
        scale = {height, least_width + width_per_stack * buff_stacks};
        const double least = damage_per_stack * buff_stacks;
        join_concept(wind, {least, least + damage_spread, attribute::intelligence});
        // A stack gained during a fade must undo it: alpha jumps back to full here, and the fade
        // timer is stopped below unless the stacks are spent.
        alpha = full_alpha;
        if (spent())
            fade_after(fade_timer, 1, fade_step);
        else
            timers.stop(fade_timer);
    }

    void on_timer(int slot) override {
        if (slot == howl_timer)
            howl();
        else
            stacking_buff::on_timer(slot);
    }

    void howl() {
        play_sound(snd::se_air_wind);
        // Each howl arms the next, so the sound repeats for as long as the column lives.
        timers.arm(howl_timer, howl_period);
    }

    void keep_up(pc_all_nilo& player) override { move_to({player.x, player.y + below_player}); }
};

void whirl(const trigger& fired) {
    // A basic press is refined from level 1 on, so the tiny twister is left for levels below that.
    throw_fan(fired.world(), fired.refined() ? shots::pocket_tornado : shots::tiny_twister,
              {.count = fired.total_proj(),
               .spread = fired.equipment().concept_basicspread,
               .origin = fired.position()});
}

// Runs when the delay ends: level, spread and position are read at that moment, while the count
// was fixed at the press.
void blast(const trigger& fired) {
    constexpr double gale_reach = 84;
    constexpr double cyclone_reach = 140;
    throw_fan(fired.world(), fired.refined() ? shots::cyclone_cannon : shots::gale_gun,
              {.count = fired.total_proj(),
               .spread = fired.equipment().concept_chargedspread,
               .origin = fired.position(),
               .reach = fired.refined() ? cyclone_reach : gale_reach});
}

// The delay also picks the branch: 0 makes charged() false, 6 makes it true. Each trigger keeps a
// reference to its row, so the table must have static lifetime.
constexpr std::array<trigger_row, 2> triggers{{
    {{"pa_air_wind_basic", &pa_parent::class_kind}, wind, 0, whirl},
    {{"pa_air_wind_charge", &pa_parent::class_kind}, wind, 6, blast},
}};

} // namespace

void add_wind_attacks(rt::registry& kinds) {
    kinds.add_rows<trigger>(triggers);
    kinds.add<hurricane>();
}

} // namespace nilo
