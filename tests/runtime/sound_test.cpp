/*
 * Checks how long voices last, which one yields when all are taken, and how an emitter's gain and
 * lifetime act on its sounds, with time counted in frames.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace rt::testing {
namespace {

class sounds : public ::testing::Test, public sandbox {
protected:
    mixer& sound = world.sound();
};

TEST_F(sounds, last_their_length_in_unpaused_frames) {
    const voice_id voice = sound.play(beep);
    sound.set_gain(voice, 0, 100);
    // Three frames take the gain half way from 1 to 0, so the 100 above is not a count of frames.
    run(3);
    EXPECT_DOUBLE_EQ(sound.voices()[0].gain, 0.5);
    sound.pause_all();
    // Started after the pause, so it is not held and runs out within the 100 frames.
    const voice_id later = sound.play(beep);
    run(100);
    EXPECT_FALSE(sound.is_playing(later));
    sound.resume_all();
    // 3 + 26 makes 29 unpaused frames; the 30th ends the beep.
    run(26);
    EXPECT_TRUE(sound.is_playing(beep));
    run();
    EXPECT_FALSE(sound.is_playing(beep));
}

TEST_F(sounds, the_least_important_voice_gives_way) {
    const voice_id music = sound.play(beep, {.priority = 99});
    const voice_id oldest = sound.play(beep, {.priority = 5});
    for (int voice = 2; voice < mixer::voice_count; ++voice) sound.play(beep, {.priority = 5});
    // The voices are all taken by higher priorities, so 1 is refused, while an equal 5 displaces
    // the oldest 5.
    EXPECT_EQ(sound.play(beep, {.priority = 1}), voice_id::none);
    EXPECT_NE(sound.play(beep, {.priority = 5}), voice_id::none);
    EXPECT_FALSE(sound.is_playing(oldest));
    sound.pause_all();
    // Paused voices do not keep out even a priority of 1, yet the paused music counts as playing.
    EXPECT_NE(sound.play(beep, {.priority = 1}), voice_id::none);
    EXPECT_TRUE(sound.is_playing(music));
}

TEST_F(sounds, an_emitter_scales_its_sounds_without_forgetting_their_own_gain) {
    emitter source(sound, {}, 0.5);
    source.play(beep, {.gain = 0.4});
    source.set_gain(0.25);
    const voice& heard = sound.voices()[0];
    EXPECT_DOUBLE_EQ(heard.gain * heard.emitter_gain, 0.4 * 0.25);
    sound.set_gain(beep, 0.8);
    EXPECT_DOUBLE_EQ(heard.gain * heard.emitter_gain, 0.8 * 0.25);
}

TEST_F(sounds, an_emitter_takes_only_its_loops_with_it) {
    std::optional<emitter> source(std::in_place, sound, vec2{}, 1);
    const voice_id loop = source->play(beep, {.loop = true});
    run(100);
    const voice_id once = source->play(beep);
    EXPECT_TRUE(sound.is_playing(loop));
    source.reset();
    EXPECT_FALSE(sound.is_playing(loop));
    EXPECT_TRUE(sound.is_playing(once));
}

} // namespace
} // namespace rt::testing
