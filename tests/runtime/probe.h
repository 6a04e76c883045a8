/*
 * Turns the events of a running world into lines of text that tests can compare. A probe writes
 * its events to a shared journal and at once runs the reaction stored under that exact line, so a
 * test can act from inside a handler. The fixture is itself the journal its probes write to, and
 * it enters the attic before the test body runs.
 */
#pragma once

#include "runtime/world/properties.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rt::testing {

/// Notes every event as "label event", and runs whatever the test has attached to that note.
struct journal {
    std::vector<std::string> notes;
    std::map<std::string, std::function<void(instance&)>> reactions;

    /// The notes since the last call that hold any of the words.
    std::vector<std::string> take(std::initializer_list<std::string_view> words) {
        // The exchange empties the journal, so notes that hold none of the words are lost too. A
        // note that holds two of the words is listed twice.
        std::vector<std::string> found;
        for (const std::string& note : std::exchange(notes, {}))
            for (const std::string_view word : words)
                if (note.find(word) != std::string::npos) found.push_back(note);
        return found;
    }
};

class probe : public instance {
public:
    static constexpr rt::kind class_kind{"probe"};

    probe(journal& log, std::string label, const rt::kind& own_kind = class_kind)
        : instance(own_kind), log_(log), label_(std::move(label)) {}

    using instance::add_particle_system;
    using instance::follow;
    void watch(const rt::kind& family) {
        collide_with<probe>(family, [this](probe& other) { note("meets " + other.label_); });
    }

private:
    void note(const std::string& event) {
        // A copy, not a reference: a reaction may add notes, and a growing vector moves its
        // strings.
        const std::string line = log_.notes.emplace_back(label_ + " " + event);
        if (const auto found = log_.reactions.find(line); found != log_.reactions.end()) found->second(*this);
    }

    void on_create() override { note("create"); }
    void on_placed(const properties& given) override {
        // Replaces the factory's label, so a placed instance notes "new create" and then "a
        // placed".
        label_ = given.text("label");
        note("placed");
    }
    void on_room_start() override { note("room_start"); }
    void on_pads_changed() override { note("pads"); }
    void on_animation_end() override { note("looped"); }
    void on_input() override { note("input"); }
    void on_begin_step() override { note("begin"); }
    void on_timer(int slot) override { note("timer" + std::to_string(slot)); }
    void on_step() override { note("step"); }
    void on_path_end() override { note("arrived"); }
    void on_outside_room() override { note("outside"); }
    void on_end_step() override { note("settle"); }
    void on_draw(canvas& /*target*/) override { note("draw"); }
    void on_overlay(canvas& /*target*/) override { note("overlay"); }
    void on_room_end() override { note("room_end"); }
    void on_destroy() override { note("destroy"); }
    void on_clean_up() override { note("clean_up"); }

    journal& log_;
    std::string label_;
};

// The journal is a base ahead of the sandbox and so is destroyed after it, as probes hold a
// reference to it.
class probed_world : public ::testing::Test, public journal, public sandbox {
protected:
    static constexpr kind placed{"placed", &probe::class_kind};

    probed_world() {
        kinds.add(placed, [this] { return std::make_unique<probe>(*this, "new", placed); });
        enter(attic);
    }

    // on_create and its reaction have run by the time this returns, so the probe may already be
    // destroyed.
    probe& make(const std::string& label, vec2 at = {}, const kind& own_kind = probe::class_kind) {
        return world.create<probe>(at, 0, *this, label, own_kind);
    }
};

} // namespace rt::testing
