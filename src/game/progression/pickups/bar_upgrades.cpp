/*
 * Two rows describe the health and mana upgrades, and one actor class and one spawner class work
 * from them. Touching the pickup sets the zone's flag, adds a segment, saves, and starts a refill
 * with a banner and a card. The actor then stays on unseen, since its timers carry the refill and
 * the card, and it destroys itself when the refill ends. The spawner reads the same flag to choose
 * what it offers.
 */
#include "game/progression/pickups/bar_upgrades.h"

#include "game/core/room_grid.h"
#include "game/player/player.h"
#include "game/presentation/bobbing.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/equipment.h"
#include "game/progression/pickups/health_pickups.h"
#include "ids/art_interface.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

/// Null for a zone that keeps no such flag.
template <class Zone, by_enum<Zone, bool> stats_record::*Flags>
bool* flag_of_zone(stats_record& stats, std::string_view zone_code) {
    // The zone arrives as text, so names are compared. The pointer reaches into stats, which lets
    // a caller set the flag as well as read it.
    for (const Zone zone : every<Zone>)
        if (name_of(zone) == zone_code) return &(stats.*Flags)[zone];
    return nullptr;
}

struct upgrade_row {
    rt::kind kind;
    rt::sprite_id sprite;
    rt::sprite_id icon;
    vital_bar bar;
    int stats_record::*segments;
    bool* (*owned_in_zone)(stats_record&, std::string_view);
    void (*recompute)(records&, rt::room_id);
    std::string_view banner;

    // Goes by the name of the room the actor is in. Callers must test the pointer before they read
    // the flag.
    bool* owned_flag(const actor& in_room) const {
        return owned_in_zone(in_room.stats(), cell_of_room(in_room.world().room().name()).zone);
    }
};

// The spawner rows below refer to these elements, so the table must outlive them. The lambda only
// drops the room, which mods_stamina does not take.
constexpr std::array<upgrade_row, 2> upgrades{{
    {{"ao_all_apupgrade_tracked"},
     spr::ao_all_apupgrade,
     spr::ui_gui_player_health,
     health_bar,
     &stats_record::player_basehp,
     flag_of_zone<story_zone, &stats_record::health>,
     mods_awareness,
     "HP Upgrade Acquired! Maximum hit points increased by 10%!"},
    {{"ao_all_ipupgrade_tracked"},
     spr::ao_all_ipupgrade,
     spr::ui_gui_player_mana,
     mana_bar,
     &stats_record::player_basemp,
     flag_of_zone<bonus_game, &stats_record::mana>,
     [](records& all, rt::room_id) { mods_stamina(all); },
     "MP Upgrade Acquired! Maximum mana points increased by 10%!"},
}};

class bar_upgrade final : public actor {
public:
    explicit bar_upgrade(const upgrade_row& row) : actor(row.kind), row_(row) {}

private:
    enum slot { bob_timer = 0, refill_timer = 1, card_timer = 2 };

    void on_create() override {
        sprite = row_.sprite;
        // Bobbing moves y itself, so the resting height is kept apart.
        y_origin_ = y;
        timers.arm(bob_timer, bobbing::frames_per_step);
        collide_with<pc_all_nilo>([this](pc_all_nilo& player) {
            // The actor outlives its collection, so without collected_ a further touch would add
            // another segment. A player with no health left cannot collect it.
            if (!collected_ && stats().player_currenthp > 0) collect(player);
        });
    }

    void collect(const pc_all_nilo& player) {
        collected_ = true;
        alpha = 0;
        common().map_enemies.set_mark(id(), spawn_map::gone);
        lengthen_bar();
        show_rankup(world(), {std::string(row_.banner)}, snd::se_all_rankup);

        // Read after lengthen_bar, so that the row's recompute has already run with the new
        // segment.
        new_maximum_ = rt::to_text(std::ceil(stats().*row_.bar.maximum));
        refill_ = refill::to_the_brim(row_.bar, stats());
        refill_.carry_on(*this, refill_timer, card_);
        card_at_ = player.position();
        if (data().gameplay.game_showpickupdetails)
            timers.arm(card_timer, 1);
        else
            card_.dismiss();
    }

    void lengthen_bar() {
        // A zone without a flag still gets its segment.
        if (bool* owned = row_.owned_flag(*this)) *owned = true;
        ++(stats().*row_.segments);
        // Dividing by 2.0 keeps a half until the rounding. Segments of 12 and 10 give 11.
        stats().player_basexp = rt::round_to_int((stats().player_basehp + stats().player_basemp) / 2.0);
        row_.recompute(data(), world().room().id());
        // Saving comes last, after the flag, the segment and the recomputed values are in place.
        saves().save_player();
    }

    void on_timer(int fired) override {
        switch (fired) {
        case bob_timer:
            bob_.step(y, y_origin_);
            timers.arm(bob_timer, bobbing::frames_per_step);
            break;
        case refill_timer:
            // The card ends together with the actor, even if it is still rising.
            if (!refill_.carry_on(*this, refill_timer, card_)) destroy();
            break;
        case card_timer:
            // A card that is no longer shown does not arm its timer again. While it is shown it
            // follows the player, or keeps its last place if there is none.
            if (!card_.shown()) break;
            card_.advance(*this);
            if (const pc_all_nilo* player = player_of(world())) card_at_ = card_.above(player->position());
            timers.arm(card_timer, 1);
            break;
        }
    }

    void on_draw_end(rt::canvas& target) override {
        if (collected_ && card_.shown())
            draw_card_row(target, card_at_, row_.icon, new_maximum_, card_.opacity());
    }

    const upgrade_row& row_;
    bool collected_ = false;
    double y_origin_ = 0;
    bobbing bob_;
    refill refill_;
    // A copy for this pickup, since advancing the card changes it.
    rising_card card_ = upgrade_card;
    rt::vec2 card_at_;
    std::string new_maximum_;
};

struct upgrade_spawner_row : spawner_row {
    constexpr upgrade_spawner_row(std::string_view name, const upgrade_row& offered)
        : spawner_row{{name}, &offered.kind}, upgrade(offered) {}

    const upgrade_row& upgrade;
};

constexpr std::array<upgrade_spawner_row, 2> spawners{
    {{"ao_all_apupgrade_spawner", upgrades[0]}, {"ao_all_ipupgrade_spawner", upgrades[1]}}};

/// Once the zone's upgrade is owned, a major health pickup takes its place.
class bar_upgrade_spawner final : public spawner {
public:
    explicit bar_upgrade_spawner(const upgrade_spawner_row& row) : spawner(row), upgrade_(row.upgrade) {}

private:
    // The flag is read anew on each call, so an upgrade counts as owned as soon as it is
    // collected. A zone without a flag goes on offering the upgrade.
    const rt::kind& tracked_kind() const override {
        const bool* owned = upgrade_.owned_flag(*this);
        return owned && *owned ? tracked_major_health.kind : upgrade_.kind;
    }

    const upgrade_row& upgrade_;
};

} // namespace

void register_bar_upgrades(rt::registry& kinds) {
    kinds.add_rows<bar_upgrade>(upgrades);
    kinds.add_rows<bar_upgrade_spawner>(spawners);
}

} // namespace nilo
