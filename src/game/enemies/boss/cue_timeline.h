#pragma once

#include <array>
#include <cstddef>
#include <span>

// A boss's attacks are timelines: rows that say what happens at which steps of which attack. The head and
// each part keep the rows of what they do, and play them as the head's `boss_step` counts on.
namespace nilo {

/// The steps of an attack at which a cue is due: one, or each of a stretch.
struct cue_steps {
    int first;
    int last;

    constexpr cue_steps(int step) : first(step), last(step) {}
    constexpr cue_steps(int from, int through) : first(from), last(through) {}
};

/// At `steps` of `attack`, do `deed`.
template <class Deed>
struct timed_cue {
    int attack;
    cue_steps steps;
    Deed deed;

    constexpr bool due(int at_attack, int step) const {
        return attack == at_attack && step >= steps.first && step <= steps.last;
    }
};

/// The rows of one timeline. Cues that are due at the same step play in the order of their rows.
template <class Deed>
class cue_timeline {
public:
    /// The rows must be constants.
    template <std::size_t rows>
    constexpr cue_timeline(const std::array<timed_cue<Deed>, rows>& table) : rows_(table) {}

    /// Calls `run(deed)` for each cue that is due at `step` of `attack`.
    template <class Handler>
    void play(int attack, int step, Handler run) const {
        for (const timed_cue<Deed>& row : rows_)
            if (row.due(attack, step)) run(row.deed);
    }

private:
    std::span<const timed_cue<Deed>> rows_;
};

} // namespace nilo
