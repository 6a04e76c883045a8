#include "game/core/file_formats.h"
#include "game/core/records.h"
#include "game/core/save_files.h"
#include "playtest/temporary_folder.h"
#include "runtime/files/file_store.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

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

/// A conversation as long as a file can hold takes as long to judge as to read: each line leads to the next,
/// and only the last one ends it.
void load_a_long_dialog(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    std::string file = R"({"statement_details": [)";
    for (int line = 1; line < lines; ++line) file += fmt::format(R"({{"next_ids": [{}]}}, )", line);
    file += R"({"next_ids": -1}]})";

    for ([[maybe_unused]] auto run : state) {
        npc_record npc;
        benchmark::DoNotOptimize(decode_dialog(file, npc));
    }
    state.SetComplexityN(lines);
}
BENCHMARK(load_a_long_dialog)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
