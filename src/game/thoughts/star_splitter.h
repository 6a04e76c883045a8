#pragma once

#include "game/thoughts/spell.h"

namespace nilo {

/// Two rings of stars that burst from a defeated enemy.
class pa_tho_starsplitter final : public spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_starsplitter", &attack::class_kind};

    pa_tho_starsplitter() : spell(class_kind, thought::splitter) {}

private:
    void on_create() override;
    void on_end_step() override;
    void on_draw(rt::canvas& target) override;

    double run_speed_ = 10;
    double radius_ = 0; ///< Of the outer ring.
    double turn_ = 0;   ///< Of the whole pattern, clockwise.
};

} // namespace nilo
