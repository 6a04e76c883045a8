#pragma once

#include <string>
#include <string_view>
#include <vector>

// Effect recipes, as docs/sound.md describes them. Times are seconds and pitches hertz.
namespace bake {

/// A value that passes through evenly spaced points in the course of a note.
struct sweep {
    std::vector<double> points;

    /// `progress` runs from 0 to 1.
    double linear(double progress) const;
    /// Moves by equal ratios, as the ear hears pitch.
    double geometric(double progress) const;
};

enum class waveform { sine, triangle, saw, square, noise };
enum class filter_kind { none, lowpass, highpass, bandpass };

struct wobble {
    double rate = 0;
    double depth = 0;
};

/// One oscillator, struck once or once for each of several notes.
struct sound_layer {
    waveform wave = waveform::sine;
    double start = 0;
    double length = 0.2;                 ///< Of each strike.
    double step = 0.1;                   ///< From one strike to the next.
    std::vector<sweep> pitches{{{440}}}; ///< One for each strike.

    sweep gain{{1}};
    double attack = 0.002;
    double release = 0.01;
    double decay = 0; ///< Decibels lost by the end of a strike.
    double fade = 0;  ///< Decibels lost from one strike to the next.

    double fm_ratio = 1;
    sweep fm_depth{{0}};
    wobble vibrato; ///< Depth in semitones.
    wobble tremolo; ///< Depth from 0 to 1.

    filter_kind filter = filter_kind::none;
    sweep cutoff;
    double resonance = 0.7;
    double drive = 0;
};

struct sound_echo {
    double delay = 0;
    double feedback = 0;
};

struct recipe {
    std::string name;
    std::vector<sound_layer> layers;
    std::vector<sound_echo> echoes;
    double level = 0; ///< Decibels from the loudness that all effects share.
    double loop = 0;  ///< The length of a sound that loops; 0 for any other.
};

/// Every recipe of a file. Throws with the line, the sound and the reason.
std::vector<recipe> parse_recipes(std::string_view text);

} // namespace bake
