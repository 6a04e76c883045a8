#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bake {

/// The upper half of a channel message's status byte.
enum class midi_command : std::uint8_t {
    note_off = 0x80,
    note_on = 0x90,
    key_pressure = 0xA0,
    controller = 0xB0,
    program = 0xC0,
    channel_pressure = 0xD0,
    pitch_bend = 0xE0,
};

struct midi_event {
    double time = 0; ///< In seconds.
    midi_command command = midi_command::note_off;
    int channel = 0;
    int first = 0;
    int second = 0;
};

struct midi_tune {
    std::vector<midi_event> events; ///< Of all voices, in order of time.
    double seconds = 0;             ///< To the last bar line.
};

/// Reads a standard MIDI file as abc2midi writes it. Throws if it is cut short.
midi_tune parse_midi(std::string_view bytes);

} // namespace bake
