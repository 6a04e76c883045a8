#include "busy_scenes.h"

#include "game/bonus/colosseum/bosses.h"
#include "game/bonus/colosseum/waves.h"
#include "game/core/records.h"
#include "game/enemies/psy/boss/head.h"
#include "game/families/enemy_families.h"
#include "game/player/player.h"
#include "game/progression/cheat_names.h"
#include "game/rules/thought_rules.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/rooms.h"
#include "playtest/pilot.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bench {
namespace {

constexpr int hopeless_odds = 1'000'000'000;
constexpr int wave_size = 8;
constexpr int longest_arrival = 1000;
constexpr int longest_strike = 3000;
constexpr int longest_mounting = 60;
/// Enemies that are this much tougher outlast the measurement.
constexpr double lasting_growth = 1000;
/// From boot, the story's first god is about to pour out its deed, which the timed frames then show, and the
/// next god's after it.
constexpr int story_lead_in = 2050;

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

/// The name that grants every concept at its top level and every thought, with all buffs on.
void bear_every_gift(playtest::driver& game, nilo::concept_kind held) {
    game.data().stats.player_name = "Quorbel";
    nilo::honour_cheat_name(game.game());
    game.data().concepts.activate(held);
    require(game.data().concepts.active_level == 4, "the concept is not at level 4");
}

/// Waits until every boss that is coming has risen and its fight has begun.
void await_the_fight(playtest::driver& game, std::string_view head, int heads,
                     std::initializer_list<std::string_view> arrivals) {
    const bool arrived = game.until(
        [&] {
            return game.world().count(game.kind_named(head)) == heads &&
                   std::ranges::none_of(arrivals, [&](std::string_view each) { return game.first(each); });
        },
        longest_arrival);
    require(arrived, "the boss never arrived");
}

void meet_the_boss(playtest::driver& game) {
    bear_every_gift(game, nilo::concept_kind::wind);
    game.room(rm::air_o_14_00);
    keep_from_harm(game);
    await_the_fight(game, "ao_air_boss_head", 1, {"ao_air_boss_spawner"});
}

void meet_the_howling_head(playtest::driver& game) {
    bear_every_gift(game, nilo::concept_kind::cats);
    require(nilo::buff_is_on(game.data().thoughts, nilo::thought::eclipse), "eclipse echoes are off");
    game.room(rm::psy_o_08_02, rt::vec2{2176, 100});
    keep_from_harm(game);
    await_the_fight(game, "ao_psy_boss_head", 1, {"ao_psy_boss_spawner"});
}

/// A boss run brings one head a wave, and the next only once the last has sunk away; here both are called
/// at once, which is more than a run ever shows.
void face_both_heads(playtest::driver& game) {
    game.data().common.dwad_active = true;
    nilo::shell_of(game.world()).dwad.dwad_mission = nilo::dwad_outcome::attempted;
    game.room(rm::con_a_00_00);
    keep_from_harm(game);
    for (std::size_t turn = 0; turn < nilo::colosseum::arena_dreams().size(); ++turn)
        game.spawn(nilo::colosseum::arena_boss(turn).kind.name, {});
    await_the_fight(game, "ao_largeenemy_parent", 2,
                    {"ao_con_kingcloudclown_spawner", "ao_con_theonethathowls_spawner"});
}

/// The ufo is mounted in a quiet room, where nothing else asks for the button, and ridden to the gong.
void ride_the_ufo_into_the_gong(playtest::driver& game) {
    constexpr rt::vec2 quiet_spot{1200, 722};
    constexpr rt::vec2 parked_ufo{1200, 708};
    bear_every_gift(game, nilo::concept_kind::light);
    game.room(rm::tod_a_00_00, quiet_spot);
    game.spawn("pc_all_dummy_ufo", parked_ufo);
    game.hold(nilo::button::up);
    const bool mounted =
        game.until([&] { return game.first("pc_all_transformation_ufo") != nullptr; }, longest_mounting);
    game.release(nilo::button::up);
    require(mounted, "the ufo was never mounted");
    strike_the_gong(game);
    require(game.first("pc_all_transformation_ufo") != nullptr, "the ufo was left behind");
}

/// The howl calls up three rings of six tentacles, the second while the first still sweeps, so that twelve
/// are up at once. Once the head is fighting it howls again whenever it would pick another attack.
void keep_howling(playtest::driver& game) {
    auto* head = rt::instance_cast<nilo::psy::ao_psy_boss_head>(game.first("ao_psy_boss_head"));
    if (head && head->attackable && head->boss_attack != nilo::psy::ao_psy_boss_head::howl)
        head->perform(nilo::psy::ao_psy_boss_head::howl);
}

/// The title is left alone from boot, so that the story runs as a new player first sees it.
void tell_the_story(playtest::driver& game) {
    game.frames(story_lead_in);
}

/// How the attack button is worked. Held down, every swing is plain; tapped, the charge builds between taps,
/// so that a charged attack (a hurricane, a long volley) goes off now and then. On the title nothing is
/// pressed, as a press would skip the story.
enum class attack_hands { held, tapped, none };

struct scene_row {
    scene which;
    std::string_view name;
    void (*set_up)(playtest::driver&);
    std::string_view quarry; ///< The family that the pilot keeps at; none on the title.
    attack_hands hands;
    void (*each_frame)(playtest::driver&) = nullptr;
};

constexpr std::array<scene_row, 6> scenes{{
    {scene::arena, "arena", strike_the_gong, "ao_largeenemy_parent", attack_hands::held},
    {scene::boss, "boss", meet_the_boss, "ao_air_boss_head", attack_hands::tapped},
    {scene::psy_boss, "psy_boss", meet_the_howling_head, "ao_psy_boss_head", attack_hands::tapped,
     keep_howling},
    {scene::colosseum, "colosseum", face_both_heads, "ao_largeenemy_parent", attack_hands::held},
    {scene::ufo, "ufo", ride_the_ufo_into_the_gong, "ao_largeenemy_parent", attack_hands::tapped},
    {scene::story, "story", tell_the_story, {}, attack_hands::none},
}};

const scene_row& row_of(scene which) {
    return scenes.at(static_cast<std::size_t>(which));
}

void work_the_attack(playtest::driver& game, attack_hands hands, int frame) {
    constexpr int period = 60;
    constexpr int tap = 8;
    if (hands == attack_hands::none) return;
    if (hands == attack_hands::held || frame % period < tap)
        game.hold(nilo::button::x);
    else
        game.release(nilo::button::x);
}

} // namespace

std::string name_of(scene which) {
    return std::string(row_of(which).name);
}

void once_in_each_scene(benchmark::internal::Benchmark* run) {
    run->ArgName("scene");
    for (const scene_row& each : scenes) run->Arg(static_cast<int>(each.which));
    run->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void set_up(playtest::driver& game, scene which) {
    const scene_row& row = row_of(which);
    if (row.quarry.empty()) {
        game.boot();
    } else {
        game.play();
        game.data().common.enemy_growth = lasting_growth;
    }
    row.set_up(game);
}

crowd play(playtest::driver& game, scene which, int frames, frame_times& times,
           const std::function<void()>& after_each) {
    const scene_row& row = row_of(which);
    const rt::kind& attacks = game.kind_named("pa_attack_parent");
    crowd seen;
    game.before_frame = [&] {
        if (row.each_frame) row.each_frame(game);
        work_the_attack(game, row.hands, seen.frames);
        times.start();
    };
    game.after_frame = [&] {
        if (after_each) after_each();
        times.stop();
        ++seen.frames;
        seen.instances += game.world().count();
        seen.large_enemies += game.world().count(nilo::large_enemies);
        const int harmful = game.world().count(nilo::damaging_enemies);
        seen.harmful += harmful;
        seen.most_harmful = std::max(seen.most_harmful, harmful);
        seen.attacks += game.world().count(attacks);
    };

    bool played = true;
    if (row.quarry.empty()) {
        game.frames(frames);
    } else {
        playtest::pilot hands(game);
        played = hands.chase(
            game.kind_named(row.quarry), [&] { return seen.frames >= frames; }, frames + frames);
    }
    game.before_frame = nullptr;
    game.after_frame = nullptr;
    require(played, "the scene ended early");

    for (double* mean : {&seen.instances, &seen.large_enemies, &seen.harmful, &seen.attacks})
        *mean /= seen.frames;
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
