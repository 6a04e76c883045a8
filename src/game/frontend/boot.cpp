/*
 * Prepares the saved records at start-up and returns a summary of each slot. The records come
 * first, because the install flag is read from them, and the wipe precedes the preloading so that
 * no old slot is summarised.
 */
#include "game/frontend/boot.h"

#include "game/game.h"

namespace nilo {
namespace {

/// The settings are not saved here, so a boot that is cut short wipes again.
void wipe_install(game& played) {
    played.saves.delete_settings();
    for (int slot = 0; slot < slot_count; ++slot) played.saves.delete_slot(slot);
    played.data.gameplay.game_installclean = false;
}

slot_summary preload(game& played, int slot) {
    // Set before the load, which is given no slot of its own.
    played.data.gameplay.game_filecurrent = slot;
    played.saves.load_player();
    if (played.data.progress.in_prologue()) played.saves.reset_prologue();
    return {played.data.stats, played.data.equipment.tier};
}

} // namespace

slot_summaries boot_records(game& played) {
    played.init_records();
    gameplay_record& gameplay = played.data.gameplay;
    if (gameplay.game_installclean) wipe_install(played);

    slot_summaries slots;
    for (int slot = 0; slot < slot_count; ++slot) slots[slot] = preload(played, slot);
    // The loop leaves the last slot as the current one.
    gameplay.game_filecurrent = gameplay.game_filecursor;
    return slots;
}

} // namespace nilo
