/*
 * Turns a recipe into samples. Each pitch of a layer is one strike: an oscillator through a
 * filter, a drive and an envelope, added into a buffer that the strikes share. Echoes, offset,
 * tail cut, loop and loudness then work on the whole mix, each on what the step before left. One
 * random source serves the strikes in turn, so the order of noise layers shapes their samples.
 */
#include "bake/audio/synthesiser.h"

#include "runtime/files/ids.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double semitones_in_octave = 12;

constexpr double effect_decibels = -12;
/// About the time over which the ear sums up a short sound.
constexpr double loudness_seconds = 0.1;
/// A tail this far below the peak is cut: the game's rules wait for some sounds to end.
constexpr double tail_decibels = -48;
constexpr double closing_seconds = 0.004;

double sine(double turns) {
    return std::sin(2 * pi * turns);
}

/// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
double saw(double turns, double turns_per_sample) {
    // With 0.01 turns a sample, phase 0.005 gives -0.99 + 0.25 = -0.74 and phase 0.995 gives 0.74,
    // so the wave crosses its jump through zero.
    const double phase = turns - std::floor(turns);
    const double after_jump = std::max(0.0, 1 - phase / turns_per_sample);
    const double before_jump = std::max(0.0, 1 - (1 - phase) / turns_per_sample);
    return 2 * phase - 1 + after_jump * after_jump - before_jump * before_jump;
}

double oscillate(waveform wave, double turns, double turns_per_sample, rt::random_source& random) {
    switch (wave) {
    case waveform::sine: return sine(turns);
    case waveform::triangle: return std::asin(sine(turns)) * 2 / pi;
    case waveform::saw: return saw(turns, turns_per_sample);
    // Two ramps half a turn apart differ by a constant: -1 in the first half of the turn and 1 in
    // the second, with both edges rounded by saw().
    case waveform::square: return saw(turns, turns_per_sample) - saw(turns + 0.5, turns_per_sample);
    case waveform::noise: return random.real(-1, 1);
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
class filter {
public:
    filter(filter_kind kind, double resonance) : kind_(kind), damping_(1 / resonance) {}

    // Solves for the highpass output first, as the other two follow from it. The cutoff must stay
    // below half the sample rate, where the tangent runs off to infinity.
    double pass(double input, double cutoff) {
        const double gain = std::tan(pi * cutoff / sample_rate);
        const double high = (input - (damping_ + gain) * band_ - low_) / (1 + gain * (damping_ + gain));
        const double band = band_ + gain * high;
        const double low = low_ + gain * band;
        band_ = band + gain * high;
        low_ = low + gain * band;
        return kind_ == filter_kind::lowpass ? low : kind_ == filter_kind::highpass ? high : band;
    }

private:
    filter_kind kind_;
    double damping_;
    double band_ = 0;
    double low_ = 0;
};

/// The ramps are quarter sines, so one layer's release over another's attack keeps noise at an even power.
double envelope(const sound_layer& layer, double time) {
    const auto ramp = [](double part) { return sine(std::clamp(part, 0.0, 1.0) / 4); };
    const double progress = time / layer.length;
    // Tremolo only lowers the sound: a depth of 0.4 swings it between 0.6 and 1, from 0.8 at the
    // start.
    const double tremolo = 1 - layer.tremolo.depth * (1 + sine(layer.tremolo.rate * time)) / 2;
    // The decay is in decibels over the whole layer: 12 leaves -6 dB at half its length.
    return ramp(time / layer.attack) * ramp((layer.length - time) / layer.release) *
           layer.gain.linear(progress) * from_decibels(-layer.decay * progress) * tremolo;
}

void add_strike(std::vector<float>& mix, const sound_layer& layer, std::size_t strike,
                rt::random_source& random) {
    const std::size_t first = frames_in(layer.start + layer.step * static_cast<double>(strike));
    const std::size_t count = frames_in(layer.length);
    const double strength = from_decibels(-layer.fade * static_cast<double>(strike));
    // Taking the larger size keeps the end of a longer strike before this one. New samples are
    // zero, ready to be added to.
    mix.resize(std::max(mix.size(), first + count));

    filter tone(layer.filter, layer.resonance);
    // Turns are summed sample by sample, because frequency times time would make the phase jump
    // when the pitch glides.
    double turns = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sample_rate;
        const double progress = time / layer.length;
        const double bend = layer.vibrato.depth * sine(layer.vibrato.rate * time) / semitones_in_octave;
        const double advance = layer.pitches[strike].geometric(progress) * std::exp2(bend) / sample_rate;
        const double modulation = layer.fm_depth.linear(progress) * sine(turns * layer.fm_ratio) / (2 * pi);

        double value = oscillate(layer.wave, turns + modulation, advance, random);
        if (layer.filter != filter_kind::none) value = tone.pass(value, layer.cutoff.geometric(progress));
        if (layer.drive > 0) value = std::tanh(value * layer.drive);
        mix[first + i] += static_cast<float>(value * strength * envelope(layer, time));
        turns += advance;
    }
}

void add_echo(std::vector<float>& mix, const sound_echo& echo) {
    const std::size_t delay = frames_in(echo.delay);
    // With a feedback of 0.5, log(0.004) / log(0.5) is about 7.97, so eight repeats reach the tail
    // level. The feedback must lie between 0 and 1, both excluded.
    const double repeats = std::ceil(std::log(from_decibels(tail_decibels)) / std::log(echo.feedback));
    mix.resize(mix.size() + delay * static_cast<std::size_t>(repeats));
    // Going forward, each sample reads one that already has its echoes, so a single pass makes
    // every repeat.
    for (std::size_t i = delay; i < mix.size(); ++i)
        mix[i] += mix[i - delay] * static_cast<float>(echo.feedback);
}

void close_tail(clip& sound) {
    std::vector<float>& mix = sound.samples;
    const double floor = sound.peak() * from_decibels(tail_decibels);
    while (!mix.empty() && std::abs(mix.back()) < floor) mix.pop_back();
    // The last sample is multiplied by 0, the one before by 1/closing and so on, so the cut
    // doesn't click.
    const std::size_t closing = std::min(mix.size(), frames_in(closing_seconds));
    for (std::size_t i = 0; i < closing; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(closing);
}

} // namespace

clip synthesise(const recipe& sound) {
    clip result;
    rt::random_source random(rt::name_hash(sound.name));
    for (const sound_layer& layer : sound.layers)
        for (std::size_t strike = 0; strike < layer.pitches.size(); ++strike)
            add_strike(result.samples, layer, strike, random);
    for (const sound_echo& echo : sound.echoes) add_echo(result.samples, echo);
    // An offset would hold the quiet end above the cut's threshold, so it goes first.
    result.remove_offset();
    close_tail(result);
    if (sound.loop > 0) result.fold(frames_in(sound.loop));
    result.normalise(effect_decibels + sound.level, frames_in(loudness_seconds));
    return result;
}

} // namespace bake
