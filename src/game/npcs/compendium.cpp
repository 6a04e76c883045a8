/*
 * Makes a book that bobs in the air, can be talked to once and then fades away. A spawner acts if
 * its number matches the run's location and removes itself otherwise. The book marks its own id in
 * the pickup map, where the spawner looks before it makes another.
 */
#include "game/npcs/compendium.h"

#include "game/npcs/talker.h"
#include "game/placing/spawning.h"
#include "game/presentation/bobbing.h"
#include "game/run/run_shell.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "runtime/world/properties.h"

namespace nilo {
namespace {

// Must outlive every instance, since the talker keeps a reference to the row and the spawner's row
// points to its kind.
constexpr talker_row book_row{.kind = talker_kind("ao_all_compendiumofdreams_tracked"),
                              .sprite = spr::ao_all_compendiumofdreams,
                              .portrait = spr::dp_all_compendium,
                              .voice = speaker::all_compendiumofdreams,
                              .reach = {-38, 51, -13, 12},
                              .speaks_once = true};

class compendium final : public talker {
public:
    compendium() : talker(book_row) {}

private:
    enum timer { bob };

    void on_create() override {
        talker::on_create();
        y_origin_ = y;
        timers.arm(bob, bobbing::frames_per_step);
    }

    void on_timer(int slot) override {
        if (slot != bob) return talker::on_timer(slot);
        bobbing_.step(y, y_origin_);
        timers.arm(bob, bobbing::frames_per_step);
    }

    // Runs as the fade begins, so leaving the room halfway through it still counts as read.
    void on_leaving() override { common().map_pickups.set_mark(id(), spawn_map::gone); }

    bobbing bobbing_;
    double y_origin_ = 0;
};

constexpr spawner_row spot_row{.kind = {"ao_all_compendiumofdreams_spawner"},
                               .tracked = &book_row.kind,
                               .book = &common_record::map_pickups};

class compendium_spawner final : public spawner {
public:
    compendium_spawner() : spawner(spot_row) {}

private:
    void on_placed(const rt::properties& given) override {
        spawner::on_placed(given);
        spawnpoint_ = given.integer("spawnpoint", 0);
    }

    void on_room_start() override {
        const run_shell* shell = find_run_shell(world());
        // With a location of 2, a spawner given 2 goes on, while one without the property counts
        // as 0 and leaves. Without a run shell it leaves too.
        shell && shell->dwad.dwad_location == spawnpoint_ ? spawner::on_room_start() : destroy();
    }

    int spawnpoint_ = 0;
};

} // namespace

void register_compendium(rt::registry& kinds) {
    kinds.add(book_row.kind, [] { return std::make_unique<compendium>(); });
    kinds.add(spot_row.kind, [] { return std::make_unique<compendium_spawner>(); });
}

} // namespace nilo
