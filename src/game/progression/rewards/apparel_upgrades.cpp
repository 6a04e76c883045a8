/*
 * Sets up the four garments that lie in the dreams and the spawners that offer them. A touch holds
 * the dreamer for a frame, after which the garment calls its spirit, hangs a closed poster and
 * destroys itself. The upgrade flag, which the spirit sets, decides what a spawner does at the
 * next room start: it offers the garment behind its blockade, or a major health pickup beside an
 * open poster.
 */
#include "game/progression/rewards/apparel_upgrades.h"

#include "game/player/player.h"
#include "game/presentation/bobbing.h"
#include "game/progression/pickups/health_pickups.h"
#include "game/progression/rewards/poster_tip.h"
#include "game/progression/rewards/upgrade_spirit.h"
#include "game/world/blockade.h"
#include "game/world/dreams.h"

namespace nilo {
namespace {

struct garment_row {
    rt::kind kind;
    apparel_slot slot;
    rt::sprite_id sprite;
    int frame;
};

// Rows are looked up by slot, so their order must follow `apparel_slot`. Garments and spawners
// keep references into this table, which therefore has to outlive them.
constexpr by_enum<apparel_slot, garment_row> garments{{{
    {{"ao_all_pajamasupgrade_tracked"}, apparel_slot::body, spr::ao_all_pajamasupgrade, 1},
    {{"ao_all_bootsupgrade_tracked"}, apparel_slot::feet, spr::ao_all_bootsupgrade, 1},
    {{"ao_all_nightcapupgrade_tracked"}, apparel_slot::head, spr::ao_all_nightcapupgrade, 1},
    {{"ao_all_amuletupgrade_tracked"}, apparel_slot::neck, spr::ao_all_amuletupgrade, 0},
}}};

/// Grants nothing itself: it hands over to its spirit, and comes back until that has done so.
class garment final : public actor {
public:
    explicit garment(const garment_row& row) : actor(row.kind), row_(row) {}

private:
    enum slot { bob_timer = 0, hand_over_timer = 1 };

    void on_create() override {
        sprite = row_.sprite;
        image_index = row_.frame;
        y_origin_ = y;
        timers.arm(bob_timer, bobbing::frames_per_step);
        collide_with<pc_all_nilo>([this](pc_all_nilo&) {
            // The dreamer may still overlap the garment in the next frame; without this test the
            // touch could start the hand-over timer afresh.
            if (timers.running(hand_over_timer)) return;
            timers.arm(hand_over_timer, 1);
            common().player_paused = true;
        });
    }

    void on_timer(int fired) override {
        if (fired == hand_over_timer) return hand_over();
        bob_.step(y, y_origin_);
        timers.arm(bob_timer, bobbing::frames_per_step);
    }

    // Ending with its room in the frame of the touch, it would leave the dreamer held for good.
    void on_clean_up() override {
        if (timers.running(hand_over_timer)) common().player_paused = false;
    }

    // The spirit has to exist by the next frame, because the closed poster then takes its first
    // look for it and would otherwise start to unroll. The pause is lifted here since
    // `on_clean_up` does so only while the timer is still running.
    void hand_over() {
        summon_upgrade_spirit(*this, row_.slot);
        hang_poster(world(), row_.slot, position(), false);
        common().player_paused = false;
        destroy();
    }

    const garment_row& row_;
    double y_origin_ = 0;
    bobbing bob_;
};

struct garment_spawner_row : spawner_row {
    constexpr garment_spawner_row(std::string_view name, apparel_slot slot)
        : spawner_row{{name}, &garments[slot].kind}, offered(garments[slot]) {}

    const garment_row& offered;
};

constexpr std::array<garment_spawner_row, count_of<apparel_slot>> spawners{{
    {"ao_all_pajamasupgrade_spawner", apparel_slot::body},
    {"ao_all_bootsupgrade_spawner", apparel_slot::feet},
    {"ao_all_nightcapupgrade_spawner", apparel_slot::head},
    {"ao_all_amuletupgrade_spawner", apparel_slot::neck},
}};

/// What bars the way on in the dream where the upgrade lies, until it is granted.
const blockade_line* bars_before(apparel_slot slot) {
    // A slot without an entry gives null, and its spawner then lays no blockade.
    const dream_upgrade* upgrade = upgrade_in_dreams(slot);
    return upgrade ? upgrade->bars : nullptr;
}

/// Once the upgrade is owned, it leaves a major health pickup and the open poster in its place.
class garment_spawner final : public spawner {
public:
    explicit garment_spawner(const garment_spawner_row& row)
        : spawner(row), row_(row), line_(bars_before(row.offered.slot)) {}

private:
    bool owned() const { return stats().upgrade[row_.offered.slot]; }

    // The answer depends on the flag at the time of the call, so the same spawner switches to the
    // health pickup once the spirit has granted the upgrade.
    const rt::kind& tracked_kind() const override {
        return owned() ? tracked_major_health.kind : row_.offered.kind;
    }

    void on_room_start() override {
        spawner::on_room_start();
        // The blockade is laid only in the room that its line names, and only if none of its kind
        // stands there yet, so that it isn't laid twice.
        if (owned())
            hang_poster(world(), row_.offered.slot, position(), true);
        else if (line_ && line_->room == world().room().id() && world().count(*line_->kind) == 0)
            lay_blockades(world(), *line_->kind, line_->from, line_->step, line_->count);
    }

    const garment_spawner_row& row_;
    const blockade_line* line_;
};

} // namespace

void register_apparel_upgrades(rt::registry& kinds) {
    kinds.add_rows<garment>(garments);
    kinds.add_rows<garment_spawner>(spawners);
}

} // namespace nilo
