/*
 * Synthesises short recipes and measures the clips: pitch by counting rises through zero, loudness
 * over windows of a tenth of a second, and the first and last samples for jumps. The rest hands in
 * broken recipes and sound tables and looks for the reason in the error's message.
 */
#include "bake/audio/sound_table.h"
#include "bake/audio/synthesiser.h"
#include "bake/error.h"

#include <gmock/gmock.h>

#include <cmath>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

clip play(const std::string& layers) {
    return synthesise(parse_recipes("sound snd_se_test\n" + layers).at(0));
}

double hertz_between(const clip& sound, double from, double to) {
    int rises = 0;
    // The sample after the last one is read too, so a span has to end before the clip does.
    for (std::size_t i = frames_in(from); i < frames_in(to); ++i)
        rises += static_cast<int>(sound.samples.at(i) < 0 && sound.samples.at(i + 1) >= 0);
    return rises / (to - from);
}

TEST(effects, notes_follow_one_another_and_sweeps_move_by_equal_ratios) {
    const clip sound = play("saw pitch=A4,F#5,Bb3,200>800 step=1 for=1 # a comment");
    EXPECT_NEAR(hertz_between(sound, 0.1, 0.9), 440, 2);
    EXPECT_NEAR(hertz_between(sound, 1.1, 1.9), 740, 2);
    EXPECT_NEAR(hertz_between(sound, 2.1, 2.9), 233, 2);
    // A sweep from 200 to 800 by equal ratios passes their geometric mean halfway, the root of
    // 160000 = 400; equal steps would be at 500.
    EXPECT_NEAR(hertz_between(sound, 3.4, 3.6), 400, 10);
}

TEST(effects, are_equally_loud_whatever_their_gains_and_start_and_end_at_rest) {
    const std::size_t window = frames_in(0.1);
    const double usual = play("sine").loudness(window);
    for (const char* layers :
         {"square gain=50", "noise gain=0.01 lowpass=900", "saw times=3\necho 0.05 0.6"}) {
        SCOPED_TRACE(layers);
        const clip sound = play(layers);
        EXPECT_NEAR(sound.loudness(window), usual, usual / 20);
        EXPECT_EQ(sound.samples.front(), 0);
        EXPECT_EQ(sound.samples.back(), 0);
    }
    // Six decibels less is a factor of 10^(-6/20), about 0.501. The 40 below would be a factor of
    // 100, and the peak must still stay under full scale.
    EXPECT_NEAR(play("sine\nlevel -6").loudness(window), usual / 2, usual / 100);
    EXPECT_LT(play("sine\nlevel 40").peak(), 1);
}

TEST(effects, a_loop_carries_on_across_its_seam) {
    // The loop is no whole number of cycles, so cutting the note off would leave a jump.
    const clip sound = play("sine pitch=100.25 for=1.5 attack=0.5 release=0.5\nloop 1");
    ASSERT_EQ(sound.frames(), frames_in(1));
    // Two silent ends would also meet smoothly, so the loop has to be loud where it is cut.
    EXPECT_GT(std::abs(sound.samples.back()), sound.peak() / 2);
    EXPECT_NEAR(sound.samples.front(), sound.samples.back(), sound.peak() / 50);
}

TEST(effects, a_broken_recipe_gives_its_line_name_and_reason) {
    const std::pair<const char*, const char*> cases[] = {
        {"kazoo", "line 2: snd_se_test: \"kazoo\" is not a waveform"},
        {"sine\nsine colour=3", "line 3: snd_se_test: colour: there is no such setting"},
        {"sine pitch=H4", "pitch: \"H4\" is not a number"},
        {"sine pitch=", "pitch: it has no value"},
        {"sine for=0", "for: 0 is not from"},
        {"sine\necho 0.1 1", "1 is not from 0 to 0.9"},
        {"sine gain=0", "silent"},
        {"", "silent"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { play(broken.first); }, ThrowsMessage<error>(HasSubstr(broken.second)));
}

TEST(sound_table, refuses_clashes_and_names_in_the_wrong_category) {
    const std::pair<const char*, const char*> cases[] = {
        {"snd_se_a - effect\nsnd_se_a - effect", "line 2: snd_se_a: it is listed twice"},
        {"snd_se_a 3 effect\nsnd_bm_b 3 music", "snd_bm_b: number 3 belongs to snd_se_a"},
        {"snd_se_a - menu", "menu names begin with snd_ms_"},
        {"snd_se_a effect", "a row is"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { parse_sound_table(broken.first); }, ThrowsMessage<error>(HasSubstr(broken.second)));
}

} // namespace
} // namespace bake
