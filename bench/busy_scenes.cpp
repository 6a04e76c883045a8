#include "busy_scenes.h"

#include "game/core/records.h"
#include "game/enemies/families.h"
#include "game/player/cheat_names.h"
#include "game/player/player.h"
#include "ids/rooms.h"
#include "playtest/pilot.h"

#include <algorithm>
#include <stdexcept>

namespace bench {
namespace {

constexpr int hopeless_odds = 1'000'000'000;
constexpr int wave_size = 8;
constexpr int longest_arrival = 1000;
constexpr int longest_strike = 3000;
/// Enemies that are this much tougher outlast the measurement.
constexpr double lasting_growth = 1000;

void require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

void keep_from_harm(playtest::driver& game) {
    nilo::pc_all_nilo* dreamer = nilo::player_of(game.world());
    require(dreamer != nullptr, "there is no dreamer");
    dreamer->timers.arm(nilo::pc_all_nilo::invulnerable_timer, hopeless_odds);
}

void strike_the_gong(playtest::driver& game) {
    game.room(rm::air_f_05_00);
    keep_from_harm(game);
    playtest::pilot hands(game);
    game.hold(nilo::button::x);
    const bool struck = hands.chase(
        game.kind_named("ao_air_darkgong"),
        [&] { return game.world().count(nilo::large_enemies) == wave_size; }, longest_strike);
    require(struck, "the gong's wave never came");
}

void meet_the_boss(playtest::driver& game) {
    // The name that grants every concept at its top level and every thought, with all buffs on.
    game.data().stats.player_name = "Quorbel";
    nilo::honour_cheat_name(game.game());
    game.data().concepts.activate(nilo::concept_kind::wind);
    require(game.data().concepts.active_level == 4, "wind is not at level 4");

    game.room(rm::air_o_14_00);
    keep_from_harm(game);
    const bool arrived = game.until(
        [&] {
            return game.first("ao_air_boss_head") != nullptr && game.first("ao_air_boss_spawner") == nullptr;
        },
        longest_arrival);
    require(arrived, "the boss never arrived");
}

/// The attack button. In the arena it stays down. Against the boss it is tapped, and the charge builds
/// between taps, so that a hurricane goes off now and then.
void work_the_attack(playtest::driver& game, scene which, int frame) {
    constexpr int period = 60;
    constexpr int tap = 8;
    if (which == scene::arena || frame % period < tap)
        game.hold(nilo::button::x);
    else
        game.release(nilo::button::x);
}

} // namespace

std::string name_of(scene which) {
    return which == scene::arena ? "arena" : "boss";
}

void once_in_each_scene(benchmark::internal::Benchmark* run) {
    run->ArgName("scene");
    for (const scene each : {scene::arena, scene::boss}) run->Arg(static_cast<int>(each));
    run->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void set_up(playtest::driver& game, scene which) {
    game.play();
    game.data().common.enemy_growth = lasting_growth;
    if (which == scene::arena)
        strike_the_gong(game);
    else
        meet_the_boss(game);
}

crowd play(playtest::driver& game, scene which, int frames, frame_times& times,
           const std::function<void()>& after_each) {
    const rt::kind& attacks = game.kind_named("pa_attack_parent");
    crowd seen;
    game.before_frame = [&] {
        work_the_attack(game, which, seen.frames);
        times.start();
    };
    game.after_frame = [&] {
        if (after_each) after_each();
        times.stop();
        ++seen.frames;
        seen.instances += game.world().count();
        seen.large_enemies += game.world().count(nilo::large_enemies);
        seen.attacks += game.world().count(attacks);
    };

    playtest::pilot hands(game);
    const rt::kind& quarry =
        which == scene::arena ? nilo::large_enemies : game.kind_named("ao_air_boss_head");
    const bool played = hands.chase(
        quarry, [&] { return seen.frames >= frames; }, frames + frames);
    game.before_frame = nullptr;
    game.after_frame = nullptr;
    require(played, "the scene ended early");

    for (double* mean : {&seen.instances, &seen.large_enemies, &seen.attacks}) *mean /= seen.frames;
    return seen;
}

std::vector<crossing> cross_the_air_dream(playtest::driver& game, const std::function<void()>& after_each) {
    game.play();
    game.data().common.event_completion = true;
    std::vector<crossing> crossings;
    playtest::pilot hands(game);
    game.room(rm::air_a_00_00);
    while (game.world().room().id() != rm::air_o_14_00) {
        const rt::room_id from = game.world().room().id();
        keep_from_harm(game);
        crossing made{.from = std::string(game.assets().find(from)->name)};
        frame_times times;
        game.before_frame = [&] { times.start(); };
        game.after_frame = [&] {
            if (after_each) after_each();
            times.stop();
            if (made.frame_ms == 0 && game.world().room().id() != from) {
                made.frame_ms = times.last_ms();
                made.frame_thread_ms = times.last_thread_ms();
            } else if (made.frame_ms != 0 && made.next_frame_ms == 0)
                made.next_frame_ms = times.last_ms();
        };
        const bool left = hands.leave({1, 0});
        if (left) game.frames();
        game.before_frame = nullptr;
        game.after_frame = nullptr;
        if (left)
            crossings.push_back(made);
        else // Some gate is shut to a dreamer who came in by teleport: the next room will do.
            game.room(from.next());
    }
    return crossings;
}

void report(benchmark::State& state, const std::vector<crossing>& crossings) {
    double worst = 0;
    double sum = 0;
    double worst_next = 0;
    double worst_thread = 0;
    std::string worst_gate;
    for (const crossing& each : crossings) {
        worst_thread = std::max(worst_thread, each.frame_thread_ms);
        sum += each.frame_ms;
        worst_next = std::max(worst_next, each.next_frame_ms);
        if (each.frame_ms > worst) {
            worst = each.frame_ms;
            worst_gate = each.from;
        }
    }
    state.SetIterationTime(worst / 1000);
    state.counters["gates"] = static_cast<double>(crossings.size());
    state.counters["mean_ms"] = crossings.empty() ? 0 : sum / static_cast<double>(crossings.size());
    state.counters["max_ms"] = worst;
    state.counters["next_frame_max_ms"] = worst_next;
    state.counters["thread_cpu_max_ms"] = worst_thread;
    state.SetLabel("worst east of " + worst_gate);
}

} // namespace bench
