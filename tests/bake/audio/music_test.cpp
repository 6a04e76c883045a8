/*
 * Compiles short ABC scores to MIDI, plays some of them, and checks the length, the loop's seam,
 * the level and the reasons given for refusing a score.
 */
#include "bake/audio/orchestra.h"
#include "bake/audio/score.h"
#include "bake/audio/sound_file.h"
#include "bake/error.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A bar lasts a second.
midi_tune tune_of(const std::string& body) {
    return compile_score("X:1\nT:Test\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n" + body + "\n");
}

TEST(music, lasts_to_its_last_bar_line_through_rests_and_changes_of_tempo) {
    EXPECT_DOUBLE_EQ(tune_of("C D | z2 |").seconds, 2);
    // Two quarters at 120 last 1 second and the four at 60 last 4.
    EXPECT_NEAR(tune_of("C D | [Q:1/4=60] E F | G2 |").seconds, 5,
                0.002); // abc2midi changes tempo a tick late.
}

TEST(music, rings_on_from_its_end_into_its_start_and_keeps_its_length_as_a_file) {
    const clip loop = perform(tune_of("%%MIDI program 48\nz2 | [CEG]2 |"));
    // The tune opens with a bar of rest, so what sounds in its first 1000 samples is the chord
    // ringing over from the end.
    const clip opening{loop.channels, {loop.samples.begin(), loop.samples.begin() + 1000}};
    EXPECT_GT(opening.peak(), loop.peak() / 4);
    EXPECT_GT(loop.peak(), 0.25);
    EXPECT_LT(loop.peak(), 1);
    EXPECT_DOUBLE_EQ(encoded_seconds(encode_sound(loop, sound_format::ogg)), 2);
}

TEST(music, a_score_that_would_limp_or_lose_a_voice_is_refused) {
    const std::pair<const char*, const char*> cases[] = {
        {"C D | E F G | A B |", "Bar 1 has 3"},
        {"V:1\nC D | E F |\nV:2\nC2 |", "quarter notes long"},
        {"V:1\nC D |\n\nV:2\nC2 |", "blank line"},
        {"z2 | z2 |", "silent"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { perform(tune_of(broken.first)); }, ThrowsMessage<error>(HasSubstr(broken.second)));
}

} // namespace
} // namespace bake
