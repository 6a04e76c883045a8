#pragma once

#include "game/enemies/arena.h"

namespace nilo::air {

/// The air dream's arena. Winning it gives the dreamer's first wind item, or else any item.
class ao_air_darkgong final : public arena {
public:
    static constexpr rt::kind class_kind{"ao_air_darkgong", &kickable_enemies};

    ao_air_darkgong();

private:
    void give_reward() override;
};

} // namespace nilo::air
