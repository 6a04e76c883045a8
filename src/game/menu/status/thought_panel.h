#pragma once

namespace rt {
class canvas;
}

namespace nilo {

struct records;

/// Whether the current thought is a mastered buff, which is switched and no longer cast.
bool current_thought_is_passive(const records& all);

/// The middle panel for the current thought: its cost, its progress, and what it does right now.
void draw_thoughts_info(rt::canvas& target, const records& all);

} // namespace nilo
