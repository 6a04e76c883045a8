#pragma once

#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int sample_rate = 44100;

/// The number of sample frames nearest to a time.
std::size_t frames_in(double seconds);
/// The amplitude that is so many decibels from full scale.
double from_decibels(double decibels);

/// Sound in memory, channels interleaved, full scale at 1.
struct clip {
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double peak() const;
    /// The root mean square of the loudest stretch of `window` frames. A shorter clip counts as padded.
    double loudness(std::size_t window) const;

    /// Filters out what is too low to hear. Some instruments and most modulation leave an offset there,
    /// which wastes headroom and thumps when the sound is stopped.
    void remove_offset();
    /// Makes a loop `length` frames long. What rings on past that is mixed into the start, where it would
    /// be heard if the piece were played again and again.
    void fold(std::size_t length);
    /// Scales to a `loudness(window)` of `decibels`, or as near as the peaks allow. Throws on silence.
    void normalise(double decibels, std::size_t window);
};

} // namespace bake
