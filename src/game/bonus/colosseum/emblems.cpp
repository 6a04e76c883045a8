/*
 * Puts two touchable emblems into the world, both run by one class and told apart by their rows in
 * a table. A touch takes away the other kind, shows a warning and opens the cage with the row's
 * choice of enemies or bosses. Until then a timer that rearms itself keeps the emblem bobbing
 * about the height at which it was created.
 */
#include "game/bonus/colosseum/emblems.h"

#include "game/actor.h"
#include "game/bonus/colosseum/cage.h"
#include "game/bonus/colosseum/waves.h"
#include "game/player/player.h"
#include "game/presentation/bobbing.h"
#include "game/presentation/headline_banners.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_colosseum.h"
#include "ids/sounds.h"
#include "runtime/world/registry.h"

#include <array>
#include <string_view>

namespace nilo::colosseum {
namespace {

struct emblem_row {
    rt::kind kind;
    rt::sprite_id sprite;
    bool bosses;
    std::string_view challenge;
    const rt::kind* other;
};

extern const std::array<emblem_row, 2> emblems;

class emblem final : public actor {
public:
    explicit emblem(const emblem_row& row) : actor(row.kind), row_(row) {}

private:
    enum timer { bob = 0 };

    void on_create() override {
        sprite = row_.sprite;
        y_origin_ = y;
        timers.arm(bob, bobbing::frames_per_step);
        collide_with<pc_all_nilo>([this](pc_all_nilo&) {
            // The flag lets take() run at most once, so a further touch can't open the cage again.
            if (!collected_) take();
        });
    }

    void on_timer(int slot) override {
        if (slot != bob) return;
        bobbing_.step(y, y_origin_);
        timers.arm(bob, bobbing::frames_per_step);
    }

    void take() {
        collected_ = true;
        play_sound(snd::se_all_rankup);
        for (rt::instance& other : world().all(*row_.other)) other.remove();
        // With no cage in the world the emblems still go, but no warning is shown and no round
        // opens.
        if (auto* cage = world().first<ao_con_cage>()) {
            const ui_all_nilo* shell = find_shell(world());
            // An endless run names the wave by the current enemy difficulty: at 4 the enemy emblem
            // announces "ENEMY RUSH: WAVE 4!".
            show_warning(world(), shell && shell->dwad.endless_mode
                                      ? rush_warning(row_.bosses, common().enemy_difficulty)
                                      : std::string(row_.challenge));
            cage->open(row_.bosses);
        }
        remove();
    }

    // Held by reference, so the row must outlive the emblem.
    const emblem_row& row_;
    bobbing bobbing_;
    double y_origin_ = 0;
    bool collected_ = false;
};

const std::array<emblem_row, 2> emblems{{
    {.kind = {"ao_con_enemyemblem"},
     .sprite = spr::ao_con_enemyemblem,
     .bosses = false,
     .challenge = "DEFEAT THE ENEMY WAVE!",
     .other = &emblems[1].kind},
    {.kind = {"ao_con_bossemblem"},
     .sprite = spr::ao_con_bossemblem,
     .bosses = true,
     .challenge = "DEFEAT THE BOSS WAVE!",
     .other = &emblems[0].kind},
}};

} // namespace

void register_emblems(rt::registry& kinds) {
    kinds.add_rows<emblem>(emblems);
}

} // namespace nilo::colosseum
