#include "game/player/player.h"
#include "game/world/level_objects.h"
#include "ids/art_world.h"

namespace nilo {
namespace {

struct cue_row {
    rt::kind kind;
    rt::sprite_id sprite;
    rt::rect reach; ///< Added to its edges, since the dreamer's box stops short of the barrier.
    bool player_motion::*sign;
    bool shown_when = true; ///< The value of `sign` that shows it.
};

constexpr auto cues = std::to_array<cue_row>({
    {{"ao_all_barrier_up"}, spr::ao_all_barrier_up, {.bottom = 38}, &player_motion::act_selectjump},
    {{"ao_all_barrier_down"}, spr::ao_all_barrier_down, {.top = -46}, &player_motion::jumping, false},
    {{"ao_all_barrier_left"}, spr::ao_all_barrier_left, {.right = 14}, &player_motion::act_moveleft},
    {{"ao_all_barrier_right"}, spr::ao_all_barrier_right, {.left = -14}, &player_motion::act_moveright},
});

/// Flickers over an unseen edge of the world while the dreamer pushes against it. It stops nobody.
class barrier_cue final : public actor {
public:
    explicit barrier_cue(const cue_row& row) : actor(row.kind), row_(row) {}

private:
    static constexpr double side = 100;
    static constexpr double dim = 0.4;
    static constexpr double bright = 0.6;

    void on_create() override {
        sprite = row_.sprite;
        alpha = 0;
    }

    void on_step() override {
        const pc_all_nilo* player = player_of(world());
        const bool shown = player && player->*row_.sign == row_.shown_when && reaches(player->position());
        alpha = shown ? random().choose({dim, bright}) : 0;
    }

    bool reaches(rt::vec2 point) const {
        const rt::rect& reach = row_.reach;
        return point.x >= x + reach.left && point.x <= x + reach.right + side * scale.x &&
               point.y >= y + reach.top && point.y <= y + reach.bottom + side * scale.y;
    }

    const cue_row& row_;
};

} // namespace

void register_barrier_cues(rt::registry& kinds) {
    kinds.add_rows<barrier_cue>(cues);
}

} // namespace nilo
