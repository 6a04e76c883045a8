/*
 * Feeds made-up measures to a `growth_watch`, sample by sample, and compares its report with an
 * expected text or with nothing. A case is a list of stays in rooms, which `watched` plays through
 * a watch of its own and boils down to the first report. Two tests write the measures down
 * directly; the third builds lists of voices and has `lasting_voices` turn them into the voice
 * count first.
 */
#include "soak/measures.h"

#include <gtest/gtest.h>

#include <vector>

namespace soak {
namespace {

constexpr rt::room_id hall{4};
constexpr rt::room_id garden{5};
constexpr rt::room_id pause_menu{6};
constexpr std::size_t mebibyte = 1024 * 1024;

struct stay {
    rt::room_id room;
    int samples;
    measures each;
};

// Any room but the hall and the garden comes out as the pause menu, so a fourth room needs a name
// here.
std::string_view name_of(rt::room_id room) {
    return room == hall ? "hall" : room == garden ? "garden" : "pause menu";
}

/// Plays the stays in order, and gives what the watch found first, if anything.
std::optional<std::string> watched(const std::vector<stay>& stays) {
    growth_watch watch;
    for (const stay& each : stays)
        for (int sample = 0; sample < each.samples; ++sample)
            if (auto grown = watch.note(each.room, name_of(each.room), each.each)) return grown;
    // Reached only when no sample brought a report, so that a finding at the end of the run still
    // counts.
    return watch.finish();
}

TEST(growth_watch, holds_each_room_against_its_own_first_stay) {
    // The cases bracket the allowances above this baseline: 140 instances, 9 voices and 100 MiB
    // pass, while 149, 11 and 129 MiB are reported.
    const measures quiet{100, 2, 64 * mebibyte};
    const measures crowded{400, 10, 90 * mebibyte};
    struct example {
        const char* what;
        std::vector<stay> stays;
        std::optional<std::string> found;
    };
    const std::vector<example> cases{
        {"a busier room is no growth", {{hall, 20, quiet}, {garden, 20, crowded}, {hall, 20, quiet}}, {}},
        {"within the allowance",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {140, 9, 100 * mebibyte}}},
         {}},
        {"instances left behind by visits",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {149, 2, 64 * mebibyte}}},
         "live instances grew from 100 to 149 in hall"},
        {"loops that never stop",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {100, 11, 64 * mebibyte}}},
         "sound voices grew from 2 to 11 in hall"},
        {"memory that is never freed",
         {{hall, 20, quiet}, {garden, 20, quiet}, {hall, 20, {100, 2, 129 * mebibyte}}},
         "heap memory grew from 64 MiB to 129 MiB in hall"},
        {"growth over one long stay",
         {{hall, 105, quiet}, {hall, 200, {200, 2, 64 * mebibyte}}},
         "live instances grew from 100 to 200 in hall"},
    };
    for (const example& each : cases) EXPECT_EQ(watched(each.stays), each.found) << each.what;
}

// An arrival spawns its room and plays its jingles, and a moment's peak is no growth either.
TEST(growth_watch, counts_the_least_of_a_stay_after_it_has_settled) {
    const measures quiet{100, 2, 64 * mebibyte};
    const measures peak{900, 24, 64 * mebibyte};
    EXPECT_EQ(watched({{hall, 20, quiet}, {garden, 20, quiet}, {hall, 4, peak}, {hall, 20, quiet}}),
              std::nullopt);
    // One quiet sample after ten at the peak clears the stay; the same ten without it are reported
    // below, as 900 instances.
    EXPECT_EQ(watched({{hall, 20, quiet}, {garden, 20, quiet}, {hall, 10, peak}, {hall, 1, quiet}}),
              std::nullopt);
    EXPECT_EQ(watched({{hall, 20, quiet}, {garden, 20, quiet}, {hall, 10, peak}}),
              "live instances grew from 100 to 900 in hall");
}

// The pause menu holds paused whatever was sounding when it opened, and plays its clicks over that.
TEST(growth_watch, tells_a_bounded_crowd_of_voices_from_a_leak) {
    struct heard {
        rt::room_id room;
        std::vector<rt::voice> voices;
    };
    const rt::voice music{.id = rt::voice_id{1}, .loop = true};
    const rt::voice effect{.id = rt::voice_id{2}};
    const rt::voice held{.id = rt::voice_id{3}, .paused = true};
    const rt::voice loop{.id = rt::voice_id{4}, .loop = true};
    // Puts the music after `count` copies and pads with default voices to the mixer's size:
    // `with(5, held)` has held voices at 0 to 4 and the music at 5. The mixer needs at least 21
    // voices, or the resize would cut off the music behind the 20 effects.
    const auto with = [&](int count, const rt::voice& each) {
        std::vector<rt::voice> voices(static_cast<std::size_t>(count), each);
        voices.push_back(music);
        voices.resize(rt::mixer::voice_count);
        return voices;
    };
    const auto quiet = with(0, {});
    struct example {
        const char* what;
        std::vector<heard> heard_in_turn;
        std::optional<std::string> found;
    };
    std::vector<rt::voice> paused_with_clicks = with(5, held);
    // The held effects and the music take places 0 to 5, so the clicks go into 6 to 9.
    std::fill_n(paused_with_clicks.begin() + 6, 4, effect);
    const std::vector<example> cases{
        {"effects paused with the menu, and its clicks",
         {{hall, quiet}, {pause_menu, quiet}, {hall, quiet}, {pause_menu, paused_with_clicks}},
         {}},
        {"a crowd of effects", {{hall, quiet}, {garden, quiet}, {hall, with(20, effect)}}, {}},
        {"loops that never stop",
         {{hall, quiet}, {garden, quiet}, {hall, with(9, loop)}},
         "sound voices grew from 1 to 10 in hall"},
        {"loops that the menu leaves behind",
         {{pause_menu, quiet}, {hall, quiet}, {pause_menu, with(9, loop)}},
         "sound voices grew from 1 to 10 in pause menu"},
        {"effects that stay paused after the menu",
         {{hall, quiet}, {pause_menu, with(9, held)}, {hall, with(9, held)}},
         "sound voices grew from 1 to 10 in hall"},
    };
    constexpr int samples = 5; // A short stay is judged on one sample.
    for (const example& each : cases) {
        // Instances and heap stay the same throughout, so only voices can cause a report. Nine
        // loops and the music make the 10 in the expected texts, and the music alone makes the 1.
        std::vector<stay> stays;
        for (const heard& in_room : each.heard_in_turn)
            stays.push_back(
                {in_room.room,
                 samples,
                 {100, lasting_voices(in_room.voices, in_room.room == pause_menu), 64 * mebibyte}});
        EXPECT_EQ(watched(stays), each.found) << each.what;
    }
}

} // namespace
} // namespace soak
