#pragma once

#include "game/actor.h"

namespace nilo {

/// Starts the race when the dreamer crosses it, unless the race is already under way. Beside it stands the
/// board of the prize that a win brings.
class ao_rac_race_start final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_rac_race_start"};

    bool racing = false; ///< It has started the race, or found it running.

private:
    enum slot { watch = 0 };

    void on_create() override;
    void on_timer(int fired) override;
    void on_draw(rt::canvas& target) override;
};

/// Where the dreamer wins, if the rival isn't there first.
class ao_rac_race_finish final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_rac_race_finish"};

    bool victory = false; ///< The result is settled.

private:
    enum slot { watch = 0 };

    void on_create() override;
    void on_timer(int fired) override;
};

} // namespace nilo
