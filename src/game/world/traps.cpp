/*
 * Four kinds of harmful scenery share one actor class, told apart by a table row that gives each
 * its sprite and how the player is thrown. Registration hands the rows over, an actor keeps its
 * row from construction, and creation hooks up the collision that leads to the hurt check.
 */
#include "game/world/traps.h"

#include "game/player/hurt.h"
#include "game/player/player.h"
#include "game/world/level_objects.h"
#include "ids/art_world.h"

namespace nilo {
namespace {

struct trap_row {
    const rt::kind& kind;
    rt::sprite_id sprite;
    hurt_reaction reaction = hurt_reaction::knock_back;
};

constexpr rt::kind spikes{"ao_all_spikes", &all_traps};
constexpr rt::kind ceiling_spikes{"ao_all_spikes_ceiling", &all_traps};

constexpr auto traps = std::to_array<trap_row>({
    {all_traps, spr::ao_all_spikes},
    {spikes, spr::ao_all_spikes},
    {ceiling_spikes, spr::ao_all_spikes_ceiling},
    {pitfall, spr::ao_all_pitfall, hurt_reaction::bounce},
});

/// Scenery that takes a share of the dreamer's full health. No dash gets through it.
class trap final : public actor {
public:
    explicit trap(const trap_row& row) : actor(row.kind), row_(row) {}

private:
    void on_create() override {
        sprite = row_.sprite;
        // Taken once, at creation: the damage per touch is this share times the player's full
        // health at that moment.
        trap_severity_ = hit_severity(common().enemy_difficulty);
        collide_with<pc_all_nilo>([this](pc_all_nilo& player) { touch(player); });
    }

    void touch(pc_all_nilo& player) const {
        // A negative jump speed means rising, so a player just bounced out of a pitfall isn't hurt
        // again on the way up.
        const bool on_the_way_out = row_.reaction == hurt_reaction::bounce && player.jump_speed < 0;
        if (stats().player_currenthp > 0 && !on_the_way_out)
            hurt_player(player, trap_severity_ * stats().player_maxhp, row_.reaction);
    }

    // Referred to, not copied, so the row must outlive the actor.
    const trap_row& row_;
    double trap_severity_ = 0;
};

} // namespace

void register_traps(rt::registry& kinds) {
    kinds.add_rows<trap>(traps);
}

} // namespace nilo
