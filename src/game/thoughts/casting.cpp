/*
 * Turns the firings of the cast timer into a thought's cost, sound, words and effect. The first
 * firing casts and arms the timer again, and the second ends the channel. A cast either switches
 * an unconscious buff, spends mana on an active thought, or is refused. The first two ways end in
 * a save.
 */
#include "game/thoughts/casting.h"

#include "game/player/player.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/anchored_icon.h"
#include "game/thoughts/cosmic_beam.h"
#include "game/thoughts/lasting_spells.h"
#include "game/thoughts/spell_figures.h"
#include "game/thoughts/thought_bubble.h"
#include "game/thoughts/thought_credit.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

#include <utility>

namespace nilo {
namespace {

constexpr int cast_priority = 50;

void think_aloud(pc_all_nilo& player, rt::sound_id sound, std::string words) {
    player.play_sound(sound, cast_priority);
    show_thought_bubble(player, std::move(words));
}

void shout(pc_all_nilo& player, thought which) {
    think_aloud(player, which == thought::cosmic ? snd::se_lig_laser : snd::se_all_rankup,
                std::string(row_of(which).shout));
    show_thought_icon(player.game(), which);
    // The extra moves are there at once, not only after the next landing.
    if (which == thought::aerial && player.aerial_maneuvers == 0)
        player.aerial_maneuvers = player.common().max_aerials;
}

void toggle(pc_all_nilo& player, thought which) {
    thoughts_record& thoughts = player.data().thoughts;
    toggle_unconscious(thoughts, which);
    if (buff_is_on(thoughts, which)) return shout(player, which);

    think_aloud(player, snd::se_all_playerhurt, "Think I'll clear my mind.");
    // Switching this thought off also drops its cooldown.
    if (which == thought::notreal) player.notreal_cooldown = 0;
}

// The beam and the levelled thoughts create or extend spells, while the rest run as a timed buff.
// A thought that is unconscious by now gets no duration, since it is switched on and off instead.
void take_effect(pc_all_nilo& player, thought which) {
    if (which == thought::cosmic)
        cast_cosmic_beam(player);
    else if (is_levelled(which))
        cast_lasting_spell(player, which);
    else if (!is_unconscious(player.data().thoughts, which))
        player.buff_duration[which] = thought_frames(player.data(), which);
}

void cast(pc_all_nilo& player) {
    const thought which = player.stats().player_currentspell;
    const thoughts_record& thoughts = player.data().thoughts;
    double& mana = player.stats().player_currentmp;

    // Tested before the mana, because switching an unconscious buff costs none.
    if (is_buff(which) && is_unconscious(thoughts, which)) {
        toggle(player, which);
    } else if (mana >= thoughts.active_cost) {
        mana -= thoughts.active_cost;
        shout(player, which);
        // First, so that a level gained by this cast already strengthens it.
        credit_thought(player.game(), which);
        take_effect(player, which);
    } else {
        // Rounded up, so that the amount named is enough: a cost of 10 with 7.5 mana asks for 3
        // more.
        const std::string lacking = rt::to_text(std::ceil(thoughts.active_cost - mana));
        return think_aloud(player, snd::se_all_playerhurt, "I need " + lacking + " more MP to do that!");
    }
    player.saves().save_player();
}

} // namespace

void complete_channel(pc_all_nilo& player) {
    // The flag is flipped before anything else, which is how the same timer both starts and ends a
    // channel.
    player.act_thoughtcast = !player.act_thoughtcast;
    if (!player.act_thoughtcast) return;
    player.timers.arm(pc_all_nilo::cast_timer, player.channel_frames());
    cast(player);
}

} // namespace nilo
