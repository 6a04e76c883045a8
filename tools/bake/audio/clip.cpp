/*
 * Measures and adjusts interleaved samples in place. The methods share nothing but the clip, and
 * `normalise` builds on `peak` and `loudness` to pick one gain for all channels.
 */
#include "bake/audio/clip.h"

#include "bake/error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

/// Leaves room for the overshoot of lossy coding and resampling.
constexpr double ceiling_decibels = -1.5;
constexpr double silence_decibels = -90;
constexpr double lowest_heard_hertz = 20;

double square(double value) {
    return value * value;
}

} // namespace

std::size_t frames_in(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sample_rate));
}

double from_decibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double clip::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

// Keeps a running sum of squares, adding the newest sample and dropping the one that leaves the
// window. Dividing by the full span makes a shorter clip count as padded. `window` must be above
// 0.
double clip::loudness(std::size_t window) const {
    const std::size_t span = window * static_cast<std::size_t>(channels);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += square(samples[i]);
        if (i >= span) energy -= square(samples[i - span]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(span));
}

void clip::remove_offset() {
    // About 0.00285, the share of the gap by which each channel's running average follows every
    // sample.
    constexpr double pull = 2 * std::numbers::pi * lowest_heard_hertz / sample_rate;
    std::vector<double> offsets(static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& offset = offsets[i % offsets.size()];
        offset += (samples[i] - offset) * pull;
        samples[i] -= static_cast<float>(offset);
    }
}

void clip::fold(std::size_t length) {
    const std::size_t span = length * static_cast<std::size_t>(channels);
    // With length 4 in mono, samples 5 and 9 both land on 1. A shorter clip skips this and is
    // padded with zeros.
    for (std::size_t i = span; i < samples.size(); ++i) samples[i % span] += samples[i];
    samples.resize(span);
}

void clip::normalise(double decibels, std::size_t window) {
    const double highest = peak();
    if (highest < from_decibels(silence_decibels)) throw error("it is silent");
    // The smaller gain wins: for -20 dB, loudness 0.05 asks for 2, but a peak of 0.9 allows only
    // about 0.93.
    const auto gain = static_cast<float>(
        std::min(from_decibels(decibels) / loudness(window), from_decibels(ceiling_decibels) / highest));
    for (float& sample : samples) sample *= gain;
}

} // namespace bake
