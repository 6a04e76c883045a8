#include "support/swarm.h"

#include <benchmark/benchmark.h>

namespace {

/// One whole frame without the renderer: every instance moves, collides with every other and is drawn.
/// The room stays the same size, so the more instances, the more of them overlap; the fit at the end tells
/// how far the cost still grows in step with their number.
void frame_of_instances(benchmark::State& state) {
    rt::testing::sandbox box;
    rt::testing::release_swarm(box, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto each : state) box.run();
    state.SetComplexityN(state.range(0));
}

BENCHMARK(frame_of_instances)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

/// The same frame with the crowd kept as dense as the fullest above: the midges fly in a share of the room
/// that grows with their number, so each meets as many others at every size, and what grows is the runtime's
/// own cost.
void frame_of_spread_instances(benchmark::State& state) {
    constexpr double fullest = 4000;
    rt::testing::sandbox box;
    rt::testing::release_swarm(box, static_cast<int>(state.range(0)),
                               static_cast<double>(state.range(0)) / fullest);
    for ([[maybe_unused]] auto each : state) box.run();
    state.SetComplexityN(state.range(0));
}

BENCHMARK(frame_of_spread_instances)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
