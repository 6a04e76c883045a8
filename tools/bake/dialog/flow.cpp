/*
 * Turns the rows of a dialog into lines that know which ids can follow them. The flow object first
 * numbers the lines and answers and marks each answer that continues a choice. link_talks() then
 * asks it, for the step after each opening, line and answer, what the player meets next, which
 * resolves labels and jumps. Last comes a check that every line can reach an end.
 */
#include "bake/dialog/flow.h"

#include "bake/error.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

using role = dialog_step::role;

constexpr std::size_t most_answers = 5;
constexpr std::string_view end_label = "end";

[[noreturn]] void reject(int source_line, std::string_view reason) {
    throw error(fmt::format("line {}: {}", source_line, reason));
}

class flow {
public:
    // Keeps a reference to the steps, so they must outlive it. Lines and answers share one count
    // from 0, in the order in which link_talks() stores them; other steps get -1.
    explicit flow(const std::vector<dialog_step>& steps) : steps_(steps), continues_choice_(steps.size()) {
        int lines = 0;
        for (std::size_t at = 0; at < steps.size(); ++at) {
            ids_.push_back(steps[at].what == role::line || steps[at].what == role::answer ? lines++ : -1);
            // Take ?A, its reply, ?B, its reply, then a line L no deeper than the answers: B is
            // marked. The walk on from A's reply meets B, skips its branch and gives L, while a
            // walk that arrives at A gives both answers.
            if (steps[at].what == role::answer && is_sibling(past_branch(at), at))
                continues_choice_[past_branch(at)] = true;
        }
    }

    /// The line or the answers that the player meets next when the talk arrives at a step.
    std::vector<int> shown_from(std::size_t at) const {
        for (std::size_t moves = 0; at < steps_.size(); ++moves) {
            const dialog_step& step = steps_[at];
            // More moves than steps can only mean that a step was met twice.
            if (moves > steps_.size()) reject(step.source_line, "the jumps go round without a line");
            switch (step.what) {
            case role::opening: return {};
            case role::line: return {ids_[at]};
            case role::label: ++at; break;
            case role::jump: at = place_of(step); break;
            case role::answer:
                if (!continues_choice_[at]) return choice_at(at);
                at = past_branch(at); // A branch has ended; its neighbours weren't chosen.
            }
        }
        return {};
    }

private:
    /// The first step after an answer that isn't indented under it.
    std::size_t past_branch(std::size_t answer) const {
        std::size_t at = answer + 1;
        while (at < steps_.size() && steps_[at].what != role::opening &&
               steps_[at].indent > steps_[answer].indent)
            ++at;
        return at;
    }

    bool is_sibling(std::size_t at, std::size_t answer) const {
        return at < steps_.size() && steps_[at].what == role::answer &&
               steps_[at].indent == steps_[answer].indent;
    }

    std::vector<int> choice_at(std::size_t first) const {
        std::vector<int> answers;
        for (std::size_t at = first; is_sibling(at, first); at = past_branch(at)) answers.push_back(ids_[at]);
        if (answers.size() > most_answers)
            reject(steps_[first].source_line, "a choice has at most five answers");
        return answers;
    }

    std::size_t place_of(const dialog_step& jump) const {
        // One past the last step, where shown_from() finds nothing and the talk ends.
        if (jump.label == end_label) return steps_.size();
        const auto is_target = [&](const dialog_step& step) {
            return step.what == role::label && step.label == jump.label;
        };
        // Talks in `steps` share their labels, so a jump can reach another talk, and a name must
        // be unique among them all.
        if (std::ranges::count_if(steps_, is_target) != 1)
            reject(jump.source_line, fmt::format("there must be exactly one label [{}]", jump.label));
        return std::ranges::find_if(steps_, is_target) - steps_.begin();
    }

    const std::vector<dialog_step>& steps_;
    std::vector<int> ids_;
    std::vector<bool> continues_choice_;
};

// Works back from the lines that nothing follows, and repeats until a pass learns nothing new. A
// choice passes if one of its answers leads out, so a talk may go round as long as it has an exit.
void check_every_line_leads_out(const std::vector<dialog_line>& lines) {
    std::vector<bool> leads_out(lines.size());
    for (bool learnt = true; std::exchange(learnt, false);)
        for (std::size_t id = lines.size(); id-- > 0;) {
            const std::vector<int>& next = lines[id].next_ids;
            if (leads_out[id]) continue;
            if (next.empty() ||
                std::ranges::any_of(next, [&](int other) -> bool { return leads_out[other]; }))
                leads_out[id] = learnt = true;
        }
    for (std::size_t id = 0; id < lines.size(); ++id)
        if (!leads_out[id]) reject(lines[id].source_line, "the talk can never end from here");
}

} // namespace

talk_list link_talks(const std::vector<dialog_step>& steps) {
    const flow paths(steps);
    talk_list talks;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (steps[at].what == role::opening) {
            if (talks.openings.emplace_back(paths.shown_from(at + 1)).empty())
                reject(steps[at].source_line, "the talk has nothing to say");
        } else if (steps[at].what == role::line || steps[at].what == role::answer) {
            talks.lines.emplace_back(steps[at].line).next_ids = paths.shown_from(at + 1);
        }
    }
    check_every_line_leads_out(talks.lines);
    talks.unlocked = static_cast<int>(talks.openings.size());
    return talks;
}

} // namespace bake
