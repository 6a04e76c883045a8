#pragma once

#include "game/families/pa_parent.h"

#include <string>

namespace nilo {

/// A few words over the dreamer's head that follow along and fade.
class ao_all_thoughtbubble final : public pa_parent {
public:
    static constexpr rt::kind class_kind{"ao_all_thoughtbubble", &pa_parent::class_kind};

    std::string thought_text;

private:
    void on_end_step() override;
    void on_draw(rt::canvas& target) override;

    double thought_alpha_ = 1.5; ///< What lies above 1 keeps it opaque for a while.
};

void show_thought_bubble(const actor& thinker, std::string words);

} // namespace nilo
