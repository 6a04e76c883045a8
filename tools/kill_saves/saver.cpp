/*
 * Saves rounds without end, starting one past the highest round found so that versions keep rising
 * across restarts.
 */
#include "saver.h"

#include "slots_on_disk.h"

#include "platform/files/folder_lock.h"
#include "runtime/files/file_store.h"

#include <cstdio>

namespace kill_saves {

void save_until_killed(const std::string& folder) {
    const platform::folder_lock held(folder);
    rt::file_store files(folder, folder + "/shipped");
    slots game(files);
    game.load();
    for (std::int64_t round = last_round(game.found()) + 1;; ++round) {
        for (const write& change : round_writes(round)) game.save(change);
        files.flush();
        std::printf("%lld\n", static_cast<long long>(round));
        // Output to a pipe is held in a buffer, so a kill could otherwise lose finished rounds.
        std::fflush(stdout);
    }
}

} // namespace kill_saves
