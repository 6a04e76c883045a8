#include "game/core/records.h"
#include "game/core/save_files.h"
#include "playtest/temporary_folder.h"
#include "runtime/file_store.h"

#include <benchmark/benchmark.h>

namespace {

using namespace nilo;

/// What a pickup costs the frame's thread with every vault full of the best items.
void save_a_full_slot(benchmark::State& state) {
    const playtest::temporary_folder folder;
    rt::file_store files(folder.path(), folder.path());
    records all;
    save_files saves(all, files);

    item_record item{.item_qualitytier = top_quality_tier, .item_statpotency = 1.0 / 3};
    for (int place = 0; place + 1 < item_record::modifier_places; ++place) {
        item.item_modtype[place] = place;
        item.item_modpotency[place] = 1.0 / 7;
    }
    for (item_list& list : all.items.equipment)
        while (!list.full()) list.add(item);

    for ([[maybe_unused]] auto run : state) {
        ++all.stats.player_stars;
        ++all.items.unviewed[item_kind::body];
        saves.save_player();
        saves.save_items();
    }
}
BENCHMARK(save_a_full_slot)->Unit(benchmark::kMillisecond);

} // namespace
