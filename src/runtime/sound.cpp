/*
 * Keeps a fixed set of voice slots and ages them by one frame per advance(). Calls that address
 * one voice, one sound or all of them go through for_voices, which pairs a selector with an action
 * and passes over free slots. start() fills a slot for the mixer and for emitters alike; an
 * emitter then puts its number on the voice, and finds it again by that number to move it, change
 * its gain or end it.
 */
#include "runtime/sound.h"

#include "runtime/files/assets.h"
#include "runtime/frame_rate.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <span>

namespace rt {
namespace {

struct every_voice {};

bool matches(const voice& each, voice_id id) {
    return each.id == id;
}

bool matches(const voice& each, sound_id sound) {
    return each.sound == sound;
}

bool matches(const voice& /*each*/, every_voice /*all*/) {
    return true;
}

template <class Voices, class Selector, class Action>
void for_voices(Voices& voices, Selector selector, Action action) {
    for (auto& each : voices)
        if (each.id != voice_id::none && matches(each, selector)) action(each);
}

template <class Selector>
bool any_voice(std::span<const voice> voices, Selector selector) {
    bool found = false;
    for_voices(voices, selector, [&](const voice&) { found = true; });
    return found;
}

void end_voice(voice& each) {
    // An empty voice has no id, which is what marks its slot as free.
    each = {};
}

void pause_voice(voice& each) {
    each.paused = true;
}

void resume_voice(voice& each) {
    each.paused = false;
}

auto fade_to(double gain, double milliseconds) {
    return [=](voice& each) {
        each.fade_target = gain;
        // At 60 frames per second, 250 ms would make 15 frames. Target and count are overwritten,
        // so a new fade replaces one under way, and a fade of no time sets the gain at once.
        each.fade_frames_left = ceil_to_int(milliseconds * frames_per_second / 1000);
        if (each.fade_frames_left <= 0) each.gain = gain;
    };
}

} // namespace

voice_id mixer::play(sound_id sound, const play_options& options) {
    const voice* started = start(sound, options);
    return started ? started->id : voice_id::none;
}

voice* mixer::start(sound_id sound, const play_options& options) {
    const sound_asset* asset = assets_.find(sound);
    voice* slot = asset ? slot_for(options.priority) : nullptr;
    if (!slot) return nullptr;
    *slot = {.id = voice_id{++last_voice_},
             .sound = sound,
             .priority = options.priority,
             .loop = options.loop,
             .gain = options.gain,
             .frames_long = std::max(ceil_to_int(asset->seconds * frames_per_second), 1)};
    if (on_started) on_started(sound);
    return slot;
}

// Takes the first free slot, or else the voice with the lowest pair of priority and id; ids only
// grow, so the lower one is older. If a sound of priority 2 meets voices of priority 1 with ids 7
// and 9, id 7 gives way.
voice* mixer::slot_for(int priority) {
    voice* weakest = nullptr;
    for (voice& each : voices_) {
        if (each.id == voice_id::none) return &each;
        // A paused voice may be replaced however important it is, but a candidate of lower
        // priority still goes first.
        if (each.priority > priority && !each.paused) continue;
        if (!weakest || std::pair{each.priority, each.id} < std::pair{weakest->priority, weakest->id})
            weakest = &each;
    }
    return weakest;
}

void mixer::set_gain(voice_id id, double gain, double fade_milliseconds) {
    for_voices(voices_, id, fade_to(gain, fade_milliseconds));
}

void mixer::set_gain(sound_id sound, double gain, double fade_milliseconds) {
    for_voices(voices_, sound, fade_to(gain, fade_milliseconds));
}

bool mixer::is_playing(voice_id id) const {
    return any_voice(voices_, id);
}

bool mixer::is_playing(sound_id sound) const {
    return any_voice(voices_, sound);
}

void mixer::stop(voice_id id) {
    for_voices(voices_, id, end_voice);
}

void mixer::stop(sound_id sound) {
    for_voices(voices_, sound, end_voice);
}

void mixer::stop_all() {
    for_voices(voices_, every_voice{}, end_voice);
}

void mixer::pause(voice_id id) {
    for_voices(voices_, id, pause_voice);
}

void mixer::pause(sound_id sound) {
    for_voices(voices_, sound, pause_voice);
}

void mixer::pause_all() {
    for_voices(voices_, every_voice{}, pause_voice);
}

void mixer::resume(voice_id id) {
    for_voices(voices_, id, resume_voice);
}

void mixer::resume(sound_id sound) {
    for_voices(voices_, sound, resume_voice);
}

void mixer::resume_all() {
    for_voices(voices_, every_voice{}, resume_voice);
}

void mixer::advance() {
    for_voices(voices_, every_voice{}, [](voice& each) {
        if (each.paused) return;
        // Dividing by the frames left makes the steps equal: from 1 to 0 in 4 frames the shares
        // 1/4, 1/3, 1/2 and 1 give 0.75, 0.5, 0.25 and 0.
        if (each.fade_frames_left > 0)
            each.gain = std::lerp(each.gain, each.fade_target, 1.0 / each.fade_frames_left--);
        if (++each.frames_played < each.frames_long) return;
        each.frames_played = 0;
        // A loop starts over in the same slot under the same id, so it counts as playing until
        // something ends it.
        if (!each.loop) end_voice(each);
    });
}

emitter::emitter(mixer& output, vec2 position, double gain, falloff reach)
    : mixer_(output), number_(++output.last_emitter_), position_(position), gain_(gain), reach_(reach) {}

emitter::~emitter() {
    for (voice& each : mixer_.voices_)
        if (each.emitter == number_ && each.loop) end_voice(each);
}

voice_id emitter::play(sound_id sound, const play_options& options) {
    voice* started = mixer_.start(sound, options);
    if (!started) return voice_id::none;
    // Copied onto the voice, so that a sound which outlasts its emitter keeps its place and gain.
    started->emitter_gain = gain_;
    started->emitter = number_;
    started->position = position_;
    started->reach = reach_;
    return started->id;
}

void emitter::move_to(vec2 position) {
    position_ = position;
    for (voice& each : mixer_.voices_)
        if (each.emitter == number_) each.position = position;
}

void emitter::set_gain(double gain) {
    gain_ = gain;
    for (voice& each : mixer_.voices_)
        if (each.emitter == number_) each.emitter_gain = gain;
}

} // namespace rt
