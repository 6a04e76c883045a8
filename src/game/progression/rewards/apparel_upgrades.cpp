#include "game/progression/rewards/apparel_upgrades.h"

#include "game/player/player.h"
#include "game/presentation/bobbing.h"
#include "game/progression/pickups/health_pickups.h"
#include "game/progression/rewards/poster_tip.h"
#include "game/progression/rewards/upgrade_spirit.h"
#include "game/world/blockade.h"
#include "ids/rooms.h"

namespace nilo {
namespace {

struct garment_row {
    rt::kind kind;
    apparel_slot slot;
    rt::sprite_id sprite;
    int frame;
};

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

/// Bars the way on until the upgrade is granted.
struct blockade_line {
    rt::room_id room;
    const rt::kind* kind;
    rt::vec2 from;
    rt::vec2 step;
    int count;
};

struct garment_spawner_row : spawner_row {
    constexpr garment_spawner_row(std::string_view name, apparel_slot slot,
                                  std::optional<blockade_line> bars = {})
        : spawner_row{{name}, &garments[slot].kind}, offered(garments[slot]), line(bars) {}

    const garment_row& offered;
    std::optional<blockade_line> line;
};

constexpr std::array<garment_spawner_row, count_of<apparel_slot>> spawners{{
    {"ao_all_pajamasupgrade_spawner", apparel_slot::body},
    {"ao_all_bootsupgrade_spawner", apparel_slot::feet,
     blockade_line{rm::psy_i_06_02, &ao_all_blockade::down_kind, {608, 256}, eastward, 44}},
    {"ao_all_nightcapupgrade_spawner", apparel_slot::head},
    {"ao_all_amuletupgrade_spawner", apparel_slot::neck,
     blockade_line{rm::air_i_08_00, &ao_all_blockade::left_kind, {2304, 64}, southward, 10}},
}};

/// Once the upgrade is owned, it leaves a major health pickup and the open poster in its place.
class garment_spawner final : public spawner {
public:
    explicit garment_spawner(const garment_spawner_row& row) : spawner(row), row_(row) {}

private:
    bool owned() const { return stats().upgrade[row_.offered.slot]; }

    const rt::kind& tracked_kind() const override {
        return owned() ? tracked_major_health.kind : row_.offered.kind;
    }

    void on_room_start() override {
        spawner::on_room_start();
        const auto& line = row_.line;
        if (owned())
            hang_poster(world(), row_.offered.slot, position(), true);
        else if (line && line->room == world().room().id() && world().count(*line->kind) == 0)
            lay_blockades(world(), *line->kind, line->from, line->step, line->count);
    }

    const garment_spawner_row& row_;
};

} // namespace

void register_apparel_upgrades(rt::registry& kinds) {
    kinds.add_rows<garment>(garments);
    kinds.add_rows<garment_spawner>(spawners);
}

} // namespace nilo
