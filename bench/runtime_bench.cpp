#include "support/swarm.h"

#include <benchmark/benchmark.h>

namespace {

/// The crowds from the smallest to the fullest.
constexpr int fewest = 250;
constexpr int most = 4000;

/// Runs frames of a swarm of `state.range(0)` midges that fly in `share_of_room` of the room.
void run_swarm(benchmark::State& state, double share_of_room) {
    rt::testing::sandbox box;
    rt::testing::release_swarm(box, static_cast<int>(state.range(0)), share_of_room);
    for ([[maybe_unused]] auto each : state) box.run();
    state.SetComplexityN(state.range(0));
}

/// One whole frame without the renderer: every instance moves, collides with every other and is drawn.
/// The room stays the same size, so the more instances, the more of them overlap; the fit at the end tells
/// how far the cost still grows in step with their number.
void frame_of_instances(benchmark::State& state) {
    run_swarm(state, 1);
}

/// The same frame with the crowd kept as dense as the fullest above: the midges fly in a share of the room
/// that grows with their number, so each meets as many others at every size, and what grows is the runtime's
/// own cost.
void frame_of_spread_instances(benchmark::State& state) {
    run_swarm(state, static_cast<double>(state.range(0)) / most);
}

/// Each crowd twice the last, and the fit of a straight line over them.
void crowds(benchmark::internal::Benchmark* bench) {
    for (int midges = fewest; midges <= most; midges *= 2) bench->Arg(midges);
    bench->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(frame_of_instances)->Apply(crowds);
BENCHMARK(frame_of_spread_instances)->Apply(crowds);

} // namespace
