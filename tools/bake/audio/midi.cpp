/*
 * Turns the bytes of a MIDI file into events timed in seconds. A byte_reader consumes its view
 * from the front, and each track gets a reader that ends with its chunk. All tracks write into one
 * timeline, counted in ticks. Ticks become seconds only when the last track is read, because a
 * tempo found in one track holds for the others too.
 */
#include "bake/audio/midi.h"

#include "bake/error.h"

#include <algorithm>
#include <map>

namespace bake {

namespace {

constexpr int status_bit = 0x80;
constexpr int channel_bits = 0x0F;
constexpr int first_system_status = 0xF0;
constexpr int meta_status = 0xFF;
constexpr int tempo_meta = 0x51;
constexpr double seconds_per_microsecond = 1e-6;
constexpr double default_quarter_seconds = 0.5;

class byte_reader {
public:
    explicit byte_reader(std::string_view bytes) : rest_(bytes) {}

    bool done() const { return rest_.empty(); }

    byte_reader take(int count) {
        // A size with its top bit set arrives here negative, and the cast makes it so large that
        // the check below throws.
        const auto size = static_cast<std::size_t>(count);
        if (size > rest_.size()) throw error("the MIDI data is cut short");
        const byte_reader part(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return part;
    }

    int number(int bytes) {
        int value = 0;
        for (const char byte : take(bytes).rest_) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    /// Seven bits a byte, for as long as the top bit is set.
    int long_number() {
        // For example, 0x81 0x48 gives 1, then 1 << 7 | 0x48 = 200.
        int value = 0;
        for (int byte = status_bit; byte >= status_bit;) {
            byte = number(1);
            value = value << 7 | (byte & ~status_bit);
        }
        return value;
    }

    /// The body of the next chunk, after its four-letter tag and its size.
    byte_reader chunk() {
        take(4);
        return take(number(4));
    }

private:
    std::string_view rest_;
};

/// A tune as the file has it, counted in ticks.
struct timeline {
    int ticks_per_quarter = 0;
    int last_tick = 0;
    std::multimap<int, midi_event> events;
    std::map<int, double> quarter_seconds{{0, default_quarter_seconds}};

    // Walks back from the latest tempo, adding the time spent in each and moving `tick` to where
    // that tempo began. With 480 ticks to the quarter, 0.5 s from tick 0 and 0.25 s from tick 960,
    // tick 1440 gives 0.25 + 1 = 1.25 s.
    double seconds_at(int tick) const {
        double seconds = 0;
        for (auto tempo = quarter_seconds.rbegin(); tempo != quarter_seconds.rend(); ++tempo) {
            if (tempo->first >= tick) continue;
            seconds += (tick - tempo->first) * tempo->second / ticks_per_quarter;
            tick = tempo->first;
        }
        return seconds;
    }
};

midi_event read_event(int status, byte_reader& track) {
    if (status < status_bit) throw error("the MIDI data leaves out a status byte");
    midi_event event{.command = static_cast<midi_command>(status & ~channel_bits),
                     .channel = status & channel_bits,
                     .first = track.number(1)};
    // These two commands carry one data byte; reading a second would swallow the start of the next
    // event.
    if (event.command != midi_command::program && event.command != midi_command::channel_pressure)
        event.second = track.number(1);
    return event;
}

void read_track(byte_reader track, timeline& tune) {
    int tick = 0;
    while (!track.done()) {
        tick += track.long_number();
        const int status = track.number(1);
        if (status < first_system_status) {
            tune.events.emplace(tick, read_event(status, track));
            continue;
        }
        // Only a meta event has a type byte before its length, and && leaves that byte unread for
        // other system events.
        const bool is_tempo = status == meta_status && track.number(1) == tempo_meta;
        byte_reader body = track.take(track.long_number());
        if (is_tempo) tune.quarter_seconds[tick] = body.number(3) * seconds_per_microsecond;
    }
    tune.last_tick = std::max(tune.last_tick, tick);
}

} // namespace

midi_tune parse_midi(std::string_view bytes) {
    byte_reader file(bytes);
    byte_reader header = file.chunk();
    header.take(4); // The format and the number of tracks.
    timeline tune{.ticks_per_quarter = header.number(2)};
    while (!file.done()) read_track(file.chunk(), tune);

    // abc2midi ends each track a few ticks late, which would make the loop limp.
    const int sixteenth = tune.ticks_per_quarter / 4;
    // Rounds down to a whole sixteenth: with 480 ticks to the quarter, 7685 / 120 * 120 = 7680.
    midi_tune result{.seconds = tune.seconds_at(tune.last_tick / sixteenth * sixteenth)};
    // Events on the same tick keep the order in which they were read, so a program change stays
    // ahead of its note.
    for (auto [tick, event] : tune.events) {
        event.time = tune.seconds_at(tick);
        result.events.push_back(event);
    }
    return result;
}

} // namespace bake
