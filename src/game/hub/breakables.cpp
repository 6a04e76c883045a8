#include "game/hub/breakables.h"

#include "game/enemies/breakables.h"
#include "game/enemies/drop_table.h"
#include "game/placing/spawning.h"
#include "game/progression/pickups/drops.h"
#include "game/world/blockade.h"
#include "ids/art_bed_lessons.h"
#include "ids/art_bed_machines.h"

namespace nilo {
namespace {

constexpr enemy_row symbol_row{.sprite = spr::ao_bed_kicksymbol,
                               .scaling = scaling::unscaled,
                               .hp_base = 1,
                               .box = {-16, 16, -16, 16},
                               .arms = {.harmful = false},
                               .wakes = waking::never_sleeps,
                               .hits = hits::uncredited,
                               .experience = false,
                               .item_drops = false,
                               .bar = no_bar,
                               .drawn_when_dead = false};

constexpr int symbol_broken = -1;
constexpr enemy_variant symbol_variant{
    .kind = {"ao_bed_kicksymbol_tracked", &kickable_enemies}, .tracked = true, .gone_mark = symbol_broken};

/// Its mark in the map of enemies is its face, or `symbol_broken` from the frame in which its defeat is
/// counted, so that a room left before it has gone does not bring it back.
class ao_bed_kicksymbol_tracked final : public enemy {
public:
    static constexpr const rt::kind& class_kind = symbol_variant.kind;

    ao_bed_kicksymbol_tracked() : enemy(symbol_row, symbol_variant) {}

private:
    void set_up() override {
        const int face = random().integer(0, frame_count() - 1);
        image_index = face;
        image_speed = 0;
        common().map_enemies.set_mark(id(), face);
    }
};

constexpr spawner_row symbol_spawner_row{.kind = {"ao_bed_kicksymbol_spawner"},
                                         .tracked = &ao_bed_kicksymbol_tracked::class_kind,
                                         .depth = 1290,
                                         .gone_mark = symbol_broken};

class symbol_spawner final : public spawner {
public:
    symbol_spawner() : spawner(symbol_spawner_row) {}

private:
    void on_spawned(rt::instance& made, std::optional<int> face) override {
        if (face) made.image_index = *face;
    }
};

/// Stands again at every visit. Breaking it opens the room. Its sword-painted boards would not match the
/// common crate's broken ones, so it bursts in the star puff of every defeat.
class ao_bed_crate_swordsitem final : public ao_all_crate_tracked {
public:
    static constexpr rt::kind class_kind{"ao_bed_crate_swordsitem", &damaging_enemies};

    ao_bed_crate_swordsitem() : ao_all_crate_tracked(burst::star_puff) { tracked = false; }

private:
    void set_up() override {
        ao_all_crate_tracked::set_up();
        sprite = spr::ao_bed_crate_swordsitem;
    }

    void spill() override {
        const prize best = send_tutorial_sword(game(), position()) ? prize::nothing : prize::large_health;
        enemy_drop_table(game(), position(), row().cr_value, {}, best);
    }

    void on_removal() override {
        if (open_blockades(world())) play_sound(snd::se_all_rankup);
        destroy();
    }
};

} // namespace

void register_hub_breakables(rt::registry& kinds) {
    kinds.add<ao_bed_kicksymbol_tracked, ao_bed_crate_swordsitem>();
    kinds.add(symbol_spawner_row.kind, [] { return std::make_unique<symbol_spawner>(); });
}

} // namespace nilo
