/*
 * Reads a game's best from the record field that its row's scoring names, and pairs it with the
 * row's words.
 */
#include "game/core/bonus_rounds.h"

#include "game/core/player_records.h"

namespace nilo {

round_best best_of(const progress_record& progress, bonus_game game) {
    const round_row& row = bonus_rounds[game];
    switch (row.scoring) {
    case round_scoring::waves:
        // Enemy 7 against boss 5 shows the enemy wave; at 5 each the boss wave is shown.
        if (progress.record_conenemy > progress.record_conboss)
            return {static_cast<double>(progress.record_conenemy), row.enemy_record};
        return {static_cast<double>(progress.record_conboss), row.record};
    case round_scoring::time: return {progress.record_ractime, row.record};
    case round_scoring::score: break;
    }
    return {progress.record_score[game], row.record};
}

} // namespace nilo
