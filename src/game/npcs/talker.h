#pragma once

#include "game/npcs/ao_interaction_parent.h"

namespace nilo {

constexpr rt::kind talker_kind(std::string_view name) {
    return {name, &ao_interaction_parent::class_kind};
}

/// The reach of one who stands a head taller than most.
inline constexpr tile_box tall_reach{-44, 31, -13, 12};

struct talker_row {
    rt::kind kind;
    rt::sprite_id sprite;
    rt::sprite_id portrait;
    speaker voice;
    tile_box reach{-38, 31, -13, 12};
    std::optional<int> depth{}; ///< Where it was placed, if unset.
    bool blinks = false;        ///< Otherwise its picture plays by itself.
    bool sleeper = false;       ///< There only while the rescue clock runs; finding it is half the mission.
    bool speaks_once = false;   ///< It fades away when its talk ends.
    rt::sprite_id aura{};
};

/// Someone to talk to. Most need no more than a row.
class talker : public ao_interaction_parent {
public:
    /// The row must be a constant.
    explicit talker(const talker_row& row) : ao_interaction_parent(row.kind), row_(row) {}

protected:
    /// When one who speaks once starts to fade.
    virtual void on_leaving() {}

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;

private:
    void report_rescue();

    const talker_row& row_;
    bool fade_ = false;
};

} // namespace nilo
