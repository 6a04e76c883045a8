// A frame's rules and its draw list, without the renderer, in the busiest scenes of real play.

#include "busy_scenes.h"

#include <benchmark/benchmark.h>

namespace {

/// Twenty seconds of play.
constexpr int frames_played = 1200;

void rules_and_draw_list(benchmark::State& state) {
    const auto which = static_cast<bench::scene>(state.range(0));
    state.SetLabel(bench::name_of(which));
    for ([[maybe_unused]] auto pass : state) {
        playtest::driver game;
        bench::set_up(game, which);
        bench::frame_times times;
        const bench::crowd seen = bench::play(game, which, frames_played, times);
        state.SetIterationTime(times.total() / seen.frames);
        times.report(state);
        state.counters["instances"] = seen.instances;
        state.counters["large_enemies"] = seen.large_enemies;
        state.counters["harmful"] = seen.harmful;
        state.counters["most_harmful"] = seen.most_harmful;
        state.counters["attacks"] = seen.attacks;
    }
}

BENCHMARK(rules_and_draw_list)->Apply(bench::once_in_each_scene);

/// The frame in which the dreamer walks through a seamless gate, and the next one, over every gate of the
/// air dream. The worst is what a player might feel.
void seamless_room_change(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        playtest::driver game;
        bench::report(state, bench::cross_the_air_dream(game));
    }
}

BENCHMARK(seamless_room_change)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
