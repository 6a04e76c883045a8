/*
 * Carries out the player's choices about the save slots: moving the cursor, answering the delete
 * prompt, marking a difficulty and creating a game. The cursor lives in the gameplay record, and
 * the other operations act on the slot it names. Deleting and creating change both the saves and
 * the summary in slots_, since the cards are drawn from the summaries.
 */
#include "game/frontend/slot_menus.h"

#include "game/game.h"
#include "ids/sounds.h"

#include <utility>

namespace nilo {

int slot_menus::cursor() const {
    return played_.data.gameplay.game_filecursor;
}

void slot_menus::move_cursor(int down) {
    played_.play_sound(snd::ms_gui_navigate);
    gameplay_record& gameplay = played_.data.gameplay;
    // Adding slot_count keeps the remainder from going negative: with three slots, up from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    gameplay.game_filecurrent = gameplay.game_filecursor = (cursor() + down + slot_count) % slot_count;
}

void slot_menus::toggle_answer() {
    played_.play_sound(snd::ms_gui_navigate);
    delete_marked_ = !delete_marked_;
}

void slot_menus::accept_answer() {
    played_.play_sound(snd::ms_gui_clickon);
    // The mark is cleared whatever the answer, so the next prompt opens on no.
    if (!std::exchange(delete_marked_, false)) return;
    slots_[cursor()] = {};
    nightmare_marked_[cursor()] = false;
    played_.saves.delete_slot(cursor());
    played_.saves.load_player(); // Finds no file, and so writes an empty slot's.
}

void slot_menus::withdraw_answer() {
    played_.play_sound(snd::ms_gui_clickoff);
    delete_marked_ = false;
}

void slot_menus::toggle_difficulty() {
    const bool allowed = played_.data.gameplay.game_victoryachieved;
    played_.play_sound(allowed ? snd::ms_gui_navigate : snd::ms_gui_clickwrong);
    if (allowed) nightmare_marked_[cursor()] = !nightmare_marked_[cursor()];
}

void slot_menus::create_slot(const std::string& name) {
    played_.play_sound(snd::ms_gui_clickon);
    // Nothing of a game whose deletion was cut short.
    played_.saves.delete_belongings(cursor());
    played_.saves.load_player();
    // A reference into the live record: the assignments change what is saved below.
    stats_record& stats = played_.data.stats;
    stats.player_name = name;
    stats.player_playtime = 0;
    stats.difficulty_nightmare = nightmare_marked_[cursor()];
    stats.difficulty_tracked = stats.difficulty_unlocked = stats.difficulty_nightmare ? 1 : 0;
    played_.saves.save_player();
    slots_[cursor()].stats = stats;
}

} // namespace nilo
