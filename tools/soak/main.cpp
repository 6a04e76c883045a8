// Plays the game for a long while with seeded random input, from every room in turn, and fails on a crash,
// a hang, a lock or anything that grows over a run:
//
//     soak [--seed FIRST] [--runs COUNT] [--frames PER_RUN] [--picture FILE.png] [--draw EVERY]
//
// Run N starts from room N modulo the number of rooms, so the default runs start once from each; every other
// run also has a steed to ride, which the seed chooses. A failure
// names its seed and the command that replays it alone; the picture is its last frame. `--draw EVERY` also
// draws every so many frames with the real renderer on a hidden window, the one NILO_RENDERER chooses.

#include "soak/last_words.h"
#include "soak/run.h"

#include "platform/files/folders.h"
#include "runtime/files/data_files.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <set>
#include <string_view>

namespace {

struct options {
    std::uint64_t first_seed = 1;
    std::optional<std::uint64_t> runs;
    std::int64_t frames = 20000;
    std::string picture;
    int draw_every = 0;
};

template <class Number>
bool read_number(std::string_view text, Number& into) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<options> read_options(int count, char** arguments) {
    options read;
    for (int at = 1; at + 1 < count; at += 2) {
        const std::string_view name = arguments[at];
        const std::string_view value = arguments[at + 1];
        std::uint64_t runs = 0;
        const bool understood = name == "--seed"      ? read_number(value, read.first_seed)
                                : name == "--frames"  ? read_number(value, read.frames) && read.frames > 0
                                : name == "--runs"    ? read_number(value, runs) && runs > 0
                                : name == "--picture" ? !(read.picture = value).empty()
                                : name == "--draw"
                                    ? read_number(value, read.draw_every) && read.draw_every > 0
                                    : false;
        if (!understood) return std::nullopt;
        if (name == "--runs") read.runs = runs;
    }
    if (count % 2 == 0) return std::nullopt;
    return read;
}

/// How long a single frame may take before the game counts as hung; the sanitizers slow a frame tenfold.
constexpr std::chrono::seconds longest_frame{60};

int soak_all(int count, char** arguments) {
    const std::optional<options> chosen = read_options(count, arguments);
    if (!chosen) {
        std::fputs("usage: soak [--seed FIRST] [--runs COUNT] [--frames PER_RUN] [--picture FILE.png] "
                   "[--draw EVERY]\n",
                   stderr);
        return 2;
    }
    const rt::catalogue assets = rt::load_catalogue(platform::data_folder());
    const std::vector<rt::room_asset>& rooms = assets.all().rooms;
    const std::uint64_t runs = chosen->runs.value_or(rooms.size());
    soak::watch_for_crashes_and_hangs(longest_frame);

    const auto began = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    int longest_wait = 0;
    int checks = 0;
    int faults = 0;
    std::set<int> rooms_seen;
    nilo::by_enum<nilo::steed, std::int64_t> mounted{};
    for (std::uint64_t seed = chosen->first_seed; seed < chosen->first_seed + runs; ++seed) {
        const rt::room_id start{static_cast<int>(seed % rooms.size())};
        const std::string_view room = rooms[static_cast<std::size_t>(start.number)].name;
        const std::optional<nilo::steed> steed = soak::steed_for(seed, start, rooms.size());
        const std::string replay =
            fmt::format("seed {} from {}{}\n  replay: {} --seed {} --runs 1 --frames {}\n", seed, room,
                        steed ? fmt::format(" with the {}", nilo::name_of(*steed)) : "", arguments[0], seed,
                        chosen->frames);
        soak::set_last_words(replay);
        const soak::outcome done = soak::play({.seed = seed,
                                               .start = start,
                                               .frames = chosen->frames,
                                               .picture = chosen->picture,
                                               .draw_every = chosen->draw_every,
                                               .steed = steed},
                                              assets);
        frames += done.frames;
        longest_wait = std::max(longest_wait, done.longest_wait);
        checks += done.checks;
        rooms_seen.insert(done.rooms.begin(), done.rooms.end());
        for (const nilo::steed each : nilo::every<nilo::steed>) mounted[each] += done.mounted[each];
        if (!done.fault) continue;
        ++faults;
        fmt::print(stderr, "soak: {} at frame {}, {}", *done.fault, done.frames, replay);
    }

    std::string riding;
    std::int64_t mounted_frames = 0;
    for (const nilo::steed each : nilo::every<nilo::steed>) {
        riding += fmt::format("{}{} {}", riding.empty() ? "" : ", ", nilo::name_of(each), mounted[each]);
        mounted_frames += mounted[each];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("soak: {} runs (seeds {} to {}), {} frames in {:.0f} s, in {} of the {} rooms; the longest "
               "wait for control was {} frames over {} checks; mounted {} frames: {}; faults: {}\n",
               runs, chosen->first_seed, chosen->first_seed + runs - 1, frames, seconds, rooms_seen.size(),
               rooms.size(), longest_wait, checks, mounted_frames, riding, faults);
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int count, char** arguments) {
    try {
        return soak_all(count, arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "soak: {}\n", failure.what());
        return 2;
    }
}
