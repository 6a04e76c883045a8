/*
 * Plays generated tones through a loopback device and measures how loud they come out. In both
 * fixtures `level_after` drives a frame at a time: the output follows the mixer, the device
 * renders that frame's samples, then the mixer moves on. Tests mostly compare two levels as a
 * ratio, so the device's own scale doesn't matter. The first fixture drives the speakers directly.
 * The second drives an output whose device can vanish, with a tone of rising loudness, so that a
 * level tells the place in the sound.
 */
#include "platform/sound/sound_device.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/speakers.h"
#include "runtime/files/assets.h"
#include "runtime/files/data_files.h"
#include "runtime/frame_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <unistd.h>

namespace {

constexpr int rate = platform::sound_device::loopback_rate;
constexpr rt::sound_id beep{rt::name_hash("beep")};
constexpr rt::sound_id tune{rt::name_hash("tune")};
constexpr rt::sound_id lost{rt::name_hash("lost")};
constexpr rt::sound_id rising{rt::name_hash("rising")};
constexpr rt::sound_id rising_tune{rt::name_hash("rising_tune")};

/// A tone of `seconds`, in whole waves so that it loops without a seam, as loud as `loudness` says at each
/// second.
void write_tone(
    const std::filesystem::path& path, double seconds = 0.5,
    const std::function<double(double)>& loudness = [](double) { return 0.5; }) {
    // The default half second at 600 Hz is 300 whole waves, so the last sample leads straight into
    // the first.
    std::vector<float> wave(static_cast<std::size_t>(seconds * rate));
    for (std::size_t at = 0; at < wave.size(); ++at) {
        const double time = static_cast<double>(at) / rate;
        wave[at] = static_cast<float>(loudness(time) * std::sin(2 * std::numbers::pi * 600 * time));
    }
    SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const platform::owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_WRITE, &format));
    sf_writef_float(file.get(), wave.data(), static_cast<sf_count_t>(wave.size()));
}

class speakers_test : public testing::Test {
protected:
    // Members are built before this body runs, so the speakers exist before the file does and
    // can't depend on it until a sound is played.
    speakers_test() { write_tone(tone); }
    ~speakers_test() override { std::filesystem::remove(tone); }

    /// Runs frames and returns how loud the last was, over both ears.
    double level_after(int frames) {
        double energy = 0;
        for (int frame = 0; frame < frames; ++frame) {
            speakers.follow(mixer);
            energy = 0;
            for (const double sample : device.listen(rate / rt::frames_per_second)) energy += sample * sample;
            mixer.advance();
        }
        // The root makes the level follow the amplitude: half the gain gives a quarter of the
        // energy but half the level.
        return std::sqrt(energy);
    }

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
    EXPECT_NEAR(level_after(3) / full, 0.5, 0.01);
    mixer.master_gain = 0.5;
    EXPECT_NEAR(level_after(3) / full, 0.25, 0.01);
}

TEST_F(speakers_test, falloff_is_linear_and_clamped) {
    mixer.listener = {1000, 1000};
    rt::emitter source(mixer, mixer.listener, 1);
    source.play(beep, {.loop = true});
    const double full = level_after(3);
    // The shares lie on the line (480 - distance) / 320: 320 gives 160 / 320 = 0.5 and 400 gives
    // 80 / 320 = 0.25. Full loudness is reached at 160, and 900 would come out negative but is
    // held at 0.
    for (const auto& [distance, share] : {std::pair{160.0, 1.0}, {320.0, 0.5}, {400.0, 0.25}, {900.0, 0.0}}) {
        source.move_to(mixer.listener + rt::vec2{0, distance});
        EXPECT_NEAR(level_after(3) / full, share, 0.01) << distance;
    }
    source.move_to(mixer.listener);
    source.set_gain(0.5);
    EXPECT_NEAR(level_after(3) / full, 0.5, 0.01) << "the emitter's own gain";
}

TEST_F(speakers_test, loops_have_no_gap_and_other_sounds_end) {
    for (const rt::sound_id sound : {beep, tune}) {
        mixer.play(sound, {.loop = true});
        const double full = level_after(3);
        // At sixty frames a second, 120 frames are four passes of the half-second file. They are
        // run one by one because `level_after` reports its last frame alone, and a gap in an
        // earlier one would go unseen.
        for (int frame = 0; frame < 120; ++frame) ASSERT_NEAR(level_after(1) / full, 1, 0.01) << frame;
        mixer.stop_all();
        EXPECT_LT(level_after(3), 0.01);

        mixer.play(sound);
        // The sound lasts 30 frames: it is still at full level in the 28th and gone by the 33rd.
        EXPECT_NEAR(level_after(28) / full, 1, 0.01);
        EXPECT_LT(level_after(5), 0.01);
    }
}

TEST_F(speakers_test, a_paused_sound_goes_on_where_it_was) {
    mixer.play(tune);
    const double full = level_after(10);
    mixer.pause_all();
    // The pause is longer than the whole sound, so one that ran on in silence would be over by
    // now. Instead 10 + 18 = 28 frames are heard in full, and 5 more pass the end at 30.
    EXPECT_LT(level_after(60), 0.01);
    mixer.resume_all();
    EXPECT_NEAR(level_after(18) / full, 1, 0.01);
    EXPECT_LT(level_after(5), 0.01);
}

TEST_F(speakers_test, music_comes_back_after_a_stall) {
    mixer.play(tune, {.loop = true});
    const double full = level_after(10);
    // Draws three seconds of sound without a `follow`, far more than a frame's worth, so the music
    // has to be picked up again by the frames after it.
    device.listen(rate * 3);
    EXPECT_NEAR(level_after(3) / full, 1, 0.01);
}

TEST_F(speakers_test, a_missing_file_is_reported) {
    mixer.play(lost);
    // `play` accepts the sound, and the error comes when the speakers follow the mixer.
    EXPECT_THROW(speakers.follow(mixer), rt::data_error);
}

/// Speakers on a loopback device that the test can unplug and plug in again.
class sound_output_test : public testing::Test {
protected:
    static constexpr double rising_seconds = 4;
    // Runs from 0.1 at the start to 0.9 at four seconds, below full scale, so no peak is clipped
    // and the level stays in step with time.
    static double rising_loudness(double time) { return 0.1 + 0.2 * time; }

    sound_output_test() {
        write_tone(tone);
        write_tone(ramp, rising_seconds, rising_loudness);
        start_output();
    }
    ~sound_output_test() override {
        std::filesystem::remove(tone);
        std::filesystem::remove(ramp);
    }

    void start_output() {
        output.reset();
        const auto open = [this] {
            ++opens;
            return plugged ? platform::sound_device::loopback() : platform::sound_device();
        };
        const auto connected = [this](const platform::sound_device& device) {
            ++checks;
            return plugged && device.connected();
        };
        output.emplace(assets, tone.parent_path(), platform::sound_outlet{open, connected});
    }

    /// Runs frames and returns how loud the last was, over both ears; nothing while there is no device.
    double level_after(int frames) {
        double energy = 0;
        for (int frame = 0; frame < frames; ++frame) {
            output->follow(mixer);
            energy = 0;
            if (output->heard())
                for (const double sample : output->device().listen(rate / rt::frames_per_second))
                    energy += sample * sample;
            // The mixer moves on even when nothing is heard, so voices age and end while there is
            // no device.
            mixer.advance();
        }
        return std::sqrt(energy);
    }

    /// Runs frames until the device is taken up again, which is within a second.
    void plug_in() {
        plugged = true;
        // Allows one step more than the interval between tries, so that a try falls inside the
        // loop wherever the count stood.
        for (int frame = 0; frame <= platform::sound_output::steps_between_tries && !output->heard(); ++frame)
            level_after(1);
        ASSERT_TRUE(output->heard());
    }

    /// The middle of the last frame that `level_after` heard, in seconds.
    double heard_at() const { return (mixer.voices()[0].frames_played - 0.5) / rt::frames_per_second; }

    std::filesystem::path tone = testing::TempDir() + "nilo_beep_" + std::to_string(getpid()) + ".wav";
    std::filesystem::path ramp = testing::TempDir() + "nilo_rising_" + std::to_string(getpid()) + ".wav";
    rt::catalogue assets{{.sounds = {{.name = "beep", .file = tone.filename(), .seconds = 0.5},
                                     {.name = "rising", .file = ramp.filename(), .seconds = rising_seconds},
                                     {.name = "rising_tune",
                                      .file = ramp.filename(),
                                      .category = rt::sound_category::music,
                                      .seconds = rising_seconds}}}};
    rt::mixer mixer{assets};
    bool plugged = true;
    int checks = 0;
    int opens = 0;
    // Declared last, so it is destroyed before the flag and the counters that its callbacks use.
    std::optional<platform::sound_output> output;
};

TEST_F(sound_output_test, what_was_playing_goes_on_where_it_has_got_to_once_a_device_is_back) {
    for (const rt::sound_id sound : {rising_tune, rising}) {
        const rt::voice_id voice = mixer.play(sound);
        const int checks_before = checks;
        const double early = level_after(rt::frames_per_second / 4);
        // The mixer has already moved past the last frame heard, so after 15 frames the middle of
        // that frame is 14.5 / 60, about 0.24 seconds.
        const double early_at = heard_at();
        ASSERT_GT(early, 1);
        EXPECT_LE(checks - checks_before, 1) << "asked after the device a few times a second, not every step";

        plugged = false;
        level_after(platform::sound_output::steps_between_checks);
        EXPECT_FALSE(output->heard());
        const int opens_when_lost = opens;
        level_after(2 * platform::sound_output::steps_between_tries);
        EXPECT_LE(opens - opens_when_lost, 2) << "the output is tried again once a second";

        plug_in();
        const double later = level_after(3);
        ASSERT_EQ(mixer.voices()[0].id, voice);
        ASSERT_GT(heard_at(), 2);
        // At 0.24 seconds the loudness is about 0.148 and at 3 seconds it is 0.7, a ratio near
        // 4.7. A sound that started over would give less than 1.
        const double expected = rising_loudness(heard_at()) / rising_loudness(early_at);
        EXPECT_NEAR(later / early, expected, expected * 0.03);
        mixer.stop_all();
    }
}

TEST_F(sound_output_test, an_output_that_comes_later_is_taken_up_and_plays_no_sound_that_ended_meanwhile) {
    plugged = false;
    // The fixture has already opened a device, so the output is made anew with nothing plugged in.
    start_output();
    EXPECT_FALSE(output->heard());
    plug_in();

    mixer.play(beep);
    ASSERT_GT(level_after(3), 1);
    plugged = false;
    // A full second without a device outlasts the half-second beep, which ends unheard in the
    // mixer.
    level_after(rt::frames_per_second);
    plug_in();
    EXPECT_LT(level_after(3), 0.01);
}

} // namespace
