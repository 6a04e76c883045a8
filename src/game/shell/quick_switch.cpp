/*
 * Each switch works out the next choice from the current records, stores it and then shows its
 * icon.
 */
#include "game/shell/quick_switch.h"

#include "game/player/player.h"
#include "game/progression/rewards.h"
#include "game/rules/thought_rules.h"
#include "game/thoughts/anchored_icon.h"
#include "ids/art_items.h"
#include "ids/sounds.h"

namespace nilo {

void rotate_concept(game& played, rotation way) {
    played.play_sound(snd::se_all_rankup);
    const concept_kind next = next_concept(played.data, way);
    played.data.common.charge_counter = 0;
    played.data.concepts.activate(next);
    // Runs after the activation, so that it finds the new concept in place.
    mods_equipment(played);
    if (const pc_all_nilo* player = player_of(played.world()))
        show_anchored_icon(played, spr::ao_all_concepts, index_of(next), player->anim_dir);
}

void rotate_thought(game& played, rotation way) {
    played.play_sound(snd::se_all_rankup);
    const thought next = next_thought(played.data, way);
    select_thought(played.data, next);
    // Comes after the selection, or the save would hold the previous thought.
    played.saves.save_player();
    show_thought_icon(played, next);
}

} // namespace nilo
