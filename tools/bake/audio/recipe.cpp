/*
 * Parses effect recipes, one command to a line, and reads their sweeps. parse_recipes opens a
 * recipe at each "sound NAME", and add_line puts the lines below into the latest one. A waveform
 * line becomes a layer, whose key=value words go through set. Tables tie words to enum values and
 * to fields with their limits. Each level adds its own context to an error, so a bad setting is
 * reported with the line, the sound and the key.
 */
#include "bake/audio/recipe.h"

#include "bake/audio/plain_text.h"
#include "bake/error.h"
#include "bake/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

namespace {

constexpr double shortest_time = 0.001;
constexpr double longest_time = 10;
// Must stay above zero, because sweep::geometric divides by the point it starts from.
constexpr double lowest_pitch = 10;
constexpr double highest_pitch = 16000;
constexpr double most_decibels = 120;
constexpr double most_feedback = 0.9;
constexpr double most_amount = 100;
constexpr double least_resonance = 0.1;

template <class Value>
struct named {
    std::string_view word;
    Value value;
};

constexpr std::array<named<waveform>, 5> waveforms{{
    {"sine", waveform::sine},
    {"triangle", waveform::triangle},
    {"saw", waveform::saw},
    {"square", waveform::square},
    {"noise", waveform::noise},
}};

constexpr std::array<named<filter_kind>, 3> filters{{
    {"lowpass", filter_kind::lowpass},
    {"highpass", filter_kind::highpass},
    {"bandpass", filter_kind::bandpass},
}};

// A setting that is one plain number: the field it fills and the values it may take. A new one
// needs only a row in the table below, as set handles them all in one branch.
struct number_field {
    double sound_layer::*member;
    double low;
    double high;
};

constexpr std::array<named<number_field>, 10> number_fields{{
    {"at", {&sound_layer::start, 0, longest_time}},
    {"for", {&sound_layer::length, shortest_time, longest_time}},
    {"step", {&sound_layer::step, 0, longest_time}},
    {"attack", {&sound_layer::attack, shortest_time, longest_time}},
    {"release", {&sound_layer::release, shortest_time, longest_time}},
    {"decay", {&sound_layer::decay, 0, most_decibels}},
    {"fade", {&sound_layer::fade, -most_decibels, most_decibels}},
    {"ratio", {&sound_layer::fm_ratio, 0, most_amount}},
    {"q", {&sound_layer::resonance, least_resonance, most_amount}},
    {"drive", {&sound_layer::drive, 0, most_amount}},
}};

// Gives a pointer into the table, or null when no row has the word, so that callers can try one
// table after another.
template <class Value, std::size_t Count>
const Value* look_up(const std::array<named<Value>, Count>& table, std::string_view word) {
    const auto* const row = std::ranges::find(table, word, &named<Value>::word);
    return row == table.end() ? nullptr : &row->value;
}

/// Reads each of the pieces between separators.
template <class Read>
auto list_of(std::string_view text, std::string_view separator, Read read) {
    std::vector<decltype(read(text))> values;
    for (const std::string& piece : split(text, separator)) values.push_back(read(piece));
    if (values.empty()) throw error("it has no value");
    return values;
}

double parse_amount(std::string_view word) {
    return number_between(word, 0, most_amount);
}

/// Hertz, or a note such as "A4", "F#5" or "Bb3".
double parse_pitch(std::string_view word) {
    // A letter's index is its distance from C in semitones; the dashes stand for the black keys.
    constexpr std::string_view semitones = "C-D-EF-G-A-B";
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G')
        return number_between(word, lowest_pitch, highest_pitch);
    // 1 for a sharp, -1 for a flat, 0 for neither, in which case the octave begins one character
    // earlier.
    const int accidental = static_cast<int>(word[1] == '#') - static_cast<int>(word[1] == 'b');
    const double octave = number_between(word.substr(accidental == 0 ? 1 : 2), 0, 8);
    // The indices are unsigned, so the difference wraps for letters that stand before A here; the
    // cast to int brings back the negative value, -9 for C.
    const double from_a = static_cast<int>(semitones.find(word[0]) - semitones.find('A')) + accidental;
    constexpr double lowest_a = 27.5;
    // For "Bb3", B is 2 above A and the flat makes it 1, so 27.5 * 2^(3 + 1/12) is about 233 Hz.
    // "C4" is 27.5 * 2^(4 - 9/12), about 262 Hz.
    return lowest_a * std::exp2(octave + from_a / semitones.size());
}

sweep parse_pitch_sweep(std::string_view text) {
    return {list_of(text, ">", parse_pitch)};
}

wobble parse_wobble(std::string_view text) {
    const std::vector<double> values = list_of(text, ",", parse_amount);
    if (values.size() != 2) throw error("it takes a rate and a depth");
    return {values[0], values[1]};
}

void set(sound_layer& layer, std::string_view key, std::string_view value) {
    if (const number_field* field = look_up(number_fields, key)) {
        layer.*field->member = number_between(value, field->low, field->high);
    } else if (const filter_kind* filter = look_up(filters, key)) {
        layer.filter = *filter;
        layer.cutoff = parse_pitch_sweep(value);
    } else if (key == "pitch") {
        // Commas part the strikes and ">" the points within one: "A4>A5,C5" is a glide and then a
        // second strike.
        layer.pitches = list_of(value, ",", parse_pitch_sweep);
    } else if (key == "times") {
        // Repeats the pitches set so far, so `times` has to follow `pitch` on the line: A4,C5 with
        // times=3 makes six strikes. The copy is needed because a vector can't insert a range of
        // its own elements.
        const std::vector<sweep> once = layer.pitches;
        for (auto left = static_cast<int>(number_between(value, 1, most_amount)); left > 1; --left)
            layer.pitches.insert(layer.pitches.end(), once.begin(), once.end());
    } else if (key == "gain") {
        layer.gain = {list_of(value, ">", parse_amount)};
    } else if (key == "fm") {
        layer.fm_depth = {list_of(value, ">", parse_amount)};
    } else if (key == "vibrato") {
        layer.vibrato = parse_wobble(value);
    } else if (key == "tremolo") {
        layer.tremolo = parse_wobble(value);
    } else {
        throw error("there is no such setting");
    }
}

sound_layer parse_layer(waveform wave, const line_of_words& words) {
    sound_layer layer{.wave = wave};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos) throw error(fmt::format("\"{}\" has no value", word));
        const std::string_view key = word.substr(0, equals);
        within(key, [&] { set(layer, key, word.substr(equals + 1)); });
    }
    return layer;
}

void add_line(recipe& sound, const line_of_words& words) {
    const std::string& command = words[0];
    if (const waveform* wave = look_up(waveforms, command)) {
        sound.layers.push_back(parse_layer(*wave, words));
    } else if (command == "echo" && words.size() == 3) {
        sound.echoes.push_back({number_between(words[1], shortest_time, longest_time),
                                number_between(words[2], 0, most_feedback)});
    } else if (command == "level" && words.size() == 2) {
        sound.level = number_between(words[1], -most_decibels, most_decibels);
    } else if (command == "loop" && words.size() == 2) {
        sound.loop = number_between(words[1], shortest_time, longest_time);
    } else {
        throw error(
            fmt::format("\"{}\" is not a waveform, echo DELAY FEEDBACK, level DB or loop SECONDS", command));
    }
}

struct stretch {
    double from;
    double to;
    double along;
};

// Finds the points on either side of `progress`. With three points, 0.75 gives place 1.5: halfway
// from point 1 to point 2. At 1, `before` is already the last point, and std::min keeps the next
// one inside the vector. There must be at least one point, or size() - 1 wraps.
stretch stretch_at(const std::vector<double>& points, double progress) {
    const double place = progress * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return {points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place)};
}

} // namespace

double sweep::linear(double progress) const {
    const auto [from, to, along] = stretch_at(points, progress);
    return std::lerp(from, to, along);
}

// Halfway from 220 to 880 is 220 * 4^0.5 = 440, where linear gives 550.
double sweep::geometric(double progress) const {
    const auto [from, to, along] = stretch_at(points, progress);
    return from * std::pow(to / from, along);
}

std::vector<recipe> parse_recipes(std::string_view text) {
    std::vector<recipe> recipes;
    for_each_line_of_words(text, [&](const line_of_words& words) {
        // A name used twice is not noticed here; add_source refuses it when the recipes are
        // gathered.
        if (words[0] == "sound" && words.size() == 2) {
            recipes.push_back({.name = words[1]});
        } else if (recipes.empty()) {
            throw error("a recipe begins with \"sound NAME\"");
        } else {
            within(recipes.back().name, [&] { add_line(recipes.back(), words); });
        }
    });
    return recipes;
}

} // namespace bake
