/*
 * Renders a generated tone through a loopback device and checks how its loudness answers to gain,
 * distance, looping, pausing and stalls. The fixture writes the tone to a temporary file, and its
 * mixer, speakers and device then work in step through `level_after`. Most tests take a first
 * level as full and divide later ones by it.
 */
#include "platform/sound_device.h"
#include "platform/speakers.h"
#include "runtime/assets.h"
#include "runtime/data_files.h"
#include "runtime/frame_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <unistd.h>

namespace {

constexpr int rate = platform::sound_device::loopback_rate;
constexpr rt::sound_id beep{rt::name_hash("beep")};
constexpr rt::sound_id tune{rt::name_hash("tune")};
constexpr rt::sound_id lost{rt::name_hash("lost")};

/// Half a second of a steady tone, in whole waves so that it loops without a seam.
void write_tone(const std::filesystem::path& path) {
    // Half a second at 600 Hz holds 300 whole waves, which is why the loop has no seam.
    std::vector<float> wave(rate / 2);
    for (std::size_t at = 0; at < wave.size(); ++at)
        wave[at] =
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 600 * static_cast<double>(at) / rate));
    SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // Closed on return, which completes the WAV header before a test plays the file.
    const platform::owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_WRITE, &format));
    sf_writef_float(file.get(), wave.data(), static_cast<sf_count_t>(wave.size()));
}

class speakers_test : public testing::Test {
protected:
    speakers_test() { write_tone(tone); }
    ~speakers_test() override { std::filesystem::remove(tone); }

    /// Runs frames and returns how loud the last was, over both ears.
    double level_after(int frames) {
        double energy = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Following first lets this frame carry what the test has just changed in the mixer.
            // Advancing before listening would put the speakers a frame behind.
            speakers.follow(mixer);
            energy = 0;
            for (const double sample : device.listen(rate / rt::frames_per_second)) energy += sample * sample;
            mixer.advance();
        }
        return std::sqrt(energy);
    }

    // The process id keeps test processes that run side by side from removing each other's file.
    std::filesystem::path tone = testing::TempDir() + "nilo_tone_" + std::to_string(getpid()) + ".wav";
    rt::catalogue assets{
        {.sounds = {
             {.name = "beep", .file = tone.filename(), .seconds = 0.5},
             {.name = "tune", .file = tone.filename(), .category = rt::sound_category::music, .seconds = 0.5},
             {.name = "lost", .file = "lost.wav", .seconds = 0.5}}}};
    rt::mixer mixer{assets};
    platform::sound_device device = platform::sound_device::loopback();
    platform::speakers speakers{assets, tone.parent_path()};
};

TEST_F(speakers_test, voice_and_master_gain_multiply) {
    const rt::voice_id voice = mixer.play(beep, {.loop = true});
    const double full = level_after(3);
    ASSERT_GT(full, 1);
    mixer.set_gain(voice, 0.5);
    // Only the third frame is compared, which leaves a change of gain two frames to come through.
    EXPECT_NEAR(level_after(3) / full, 0.5, 0.01);
    mixer.master_gain = 0.5;
    EXPECT_NEAR(level_after(3) / full, 0.25, 0.01);
}

TEST_F(speakers_test, falloff_is_linear_and_clamped) {
    mixer.listener = {1000, 1000};
    rt::emitter source(mixer, mixer.listener, 1);
    source.play(beep, {.loop = true});
    const double full = level_after(3);
    for (const auto& [distance, share] : {std::pair{160.0, 1.0}, {320.0, 0.5}, {400.0, 0.25}, {900.0, 0.0}}) {
        source.move_to(mixer.listener + rt::vec2{0, distance});
        EXPECT_NEAR(level_after(3) / full, share, 0.01) << distance;
    }
    // Back at the listener, distance takes nothing away, so the half measured below is due to the
    // emitter's gain alone.
    source.move_to(mixer.listener);
    source.set_gain(0.5);
    EXPECT_NEAR(level_after(3) / full, 0.5, 0.01) << "the emitter's own gain";
}

TEST_F(speakers_test, loops_have_no_gap_and_other_sounds_end) {
    // Both sounds share one file and differ in category, so music is held to the same rules as
    // other sounds.
    for (const rt::sound_id sound : {beep, tune}) {
        mixer.play(sound, {.loop = true});
        const double full = level_after(3);
        for (int frame = 0; frame < 120; ++frame) ASSERT_NEAR(level_after(1) / full, 1, 0.01) << frame;
        mixer.stop_all();
        EXPECT_LT(level_after(3), 0.01);

        mixer.play(sound);
        EXPECT_NEAR(level_after(28) / full, 1, 0.01);
        EXPECT_LT(level_after(5), 0.01);
    }
}

TEST_F(speakers_test, a_paused_sound_goes_on_where_it_was) {
    mixer.play(tune);
    const double full = level_after(10);
    mixer.pause_all();
    // Sixty silent frames are twice the length of the sound. It can be heard after them only if
    // its place was kept.
    EXPECT_LT(level_after(60), 0.01);
    mixer.resume_all();
    EXPECT_NEAR(level_after(18) / full, 1, 0.01);
    EXPECT_LT(level_after(5), 0.01);
}

TEST_F(speakers_test, music_comes_back_after_a_stall) {
    mixer.play(tune, {.loop = true});
    const double full = level_after(10);
    device.listen(rate * 3);
    EXPECT_NEAR(level_after(3) / full, 1, 0.01);
}

TEST_F(speakers_test, a_missing_file_is_reported) {
    mixer.play(lost);
    // The catalogue lists this sound, but the fixture doesn't write its file.
    EXPECT_THROW(speakers.follow(mixer), rt::data_error);
}

} // namespace
