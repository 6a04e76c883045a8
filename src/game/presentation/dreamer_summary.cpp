/*
 * Draws a small standing figure of the dreamer and his health, experience and mana bars, and looks
 * up the icon of a concept. The figure is layered from parts that each pick cloth or plate by one
 * apparel slot's upgrade. The bars share one drawing routine and differ in look, offset and the
 * numbers passed in.
 */
#include "game/presentation/dreamer_summary.h"

#include "game/core/player_records.h"
#include "game/presentation/pip_bar.h"
#include "game/progression/levels.h"
#include "ids/art_interface.h"
#include "ids/art_items.h"
#include "ids/art_player.h"
#include "runtime/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

struct figure_part {
    apparel_slot chosen_by;
    rt::sprite_id cloth;
    rt::sprite_id plate;
    rt::vec2 offset{};
    bool breathes = false;
};

// Both arms use the same pictures and follow the body slot, so they differ only in offset.
constexpr figure_part arm_at(rt::vec2 offset) {
    return {apparel_slot::body, spr::pc_all_cloth_arm_relax_ea, spr::pc_all_plate_arm_relax_ea, offset, true};
}
constexpr figure_part legs{apparel_slot::feet, spr::pc_all_cloth_legs_stand_rl,
                           spr::pc_all_plate_legs_stand_rl};
constexpr figure_part torso{apparel_slot::neck, spr::pc_all_cloth_torso_stand_na,
                            spr::pc_all_plate_torso_stand_na};
constexpr figure_part back{apparel_slot::body, spr::pc_all_cloth_back_stand_na,
                           spr::pc_all_plate_back_stand_na};
constexpr figure_part waking_head{
    apparel_slot::head, spr::pc_all_cloth_head_stand_na, spr::pc_all_plate_head_stand_na, {}, true};
constexpr figure_part dozing_head{
    apparel_slot::head, spr::pc_all_cloth_head_idle_na, spr::pc_all_plate_head_idle_na, {}, true};

// In each cycle of 16 the lift holds from 10 up to 16: a clock of 26 gives 10 and is lifted, while
// 25 gives 9 and isn't.
constexpr double breath_frames = 16, breath_in_from = 10;
constexpr rt::vec2 breath_lift{-1, -1};

constexpr pip_bar_look pool_look(rt::colour fill) {
    return {.pip = spr::ui_gui_player_appoint_1x,
            .cap = spr::ui_gui_player_apcap_1x,
            .fill_top = 1,
            .fill_bottom = 13,
            .fill = fill,
            .pip_width = 5,
            .cap_depth = 2};
}
constexpr pip_bar_look health_look = pool_look(small_health_bar.colour),
                       mana_look = pool_look(small_mana_bar.colour);
constexpr pip_bar_look experience_look{.pip = spr::ui_gui_player_xpbar_1x,
                                       .fill_top = 1,
                                       .fill_bottom = 2,
                                       .fill = rt::rgb(0xFFFF00),
                                       .pip_width = 5,
                                       .cap_depth = -1};

constexpr rt::vec2 experience_offset{24, 16};

// Listed in the order of concept_kind, which indexes it.
constexpr by_enum<concept_kind, rt::sprite_id> concept_icons{
    {spr::pa_phy_emptiness_icon, spr::pa_psy_cats_icon, spr::pa_unk_chaos_icon, spr::pa_dar_darkness_icon,
     spr::pa_spa_dimensions_icon, spr::pa_ear_earth_icon, spr::pa_fir_fire_icon, spr::pa_ice_ice_icon,
     spr::pa_lig_light_icon, spr::pa_nor_swords_icon, spr::pa_wat_water_icon, spr::pa_air_wind_icon,
     spr::pa_all_everything_pause}};

} // namespace

void draw_standing_dreamer(rt::canvas& target, const stats_record& stats, rt::vec2 at, double clock,
                           standing_pose pose) {
    const rt::vec2 lift = rt::mod(clock, breath_frames) >= breath_in_from ? breath_lift : rt::vec2{};
    const double facing = pose.facing;
    // The order is the stacking: the first arm lies under everything and the last one over it all.
    for (const figure_part& part :
         {arm_at({5, -5}), legs, torso, back, pose.dozing ? dozing_head : waking_head, arm_at({-4, 4})}) {
        const rt::vec2 offset = part.breathes ? part.offset + lift : part.offset;
        // Facing scales the offset as well as the picture, so at -1 the arm at 5 moves to -5 and
        // the breath leans the other way.
        target.sprite(stats.upgrade[part.chosen_by] ? part.plate : part.cloth, clock,
                      at + rt::vec2{offset.x * facing, offset.y}, {.scale = {facing, 1}});
    }
}

void draw_small_bars(rt::canvas& target, const stats_record& stats, rt::vec2 holder_at) {
    const auto draw = [&](const pip_bar_look& look, rt::vec2 offset, int pips, double amount, double full) {
        pip_bar bar{look, holder_at + offset, {1, 1}, pips};
        // The least that is left still shows, and an edited file's excess doesn't.
        const double length = std::floor(bar.full_length() * amount / full);
        // With a full length of 50, 1 of 200 floors to 0 and is raised to 1, while 300 of 200
        // gives 75 and is cut to 50. At zero or less the bar keeps its initial fill_length.
        if (amount > 0) bar.fill_length = std::clamp(length, 1.0, bar.full_length());
        bar.draw(target);
    };
    draw(health_look, small_health_bar.offset, stats.player_basehp, stats.player_currenthp,
         stats.player_maxhp);
    draw(experience_look, experience_offset, stats.player_basexp, stats.player_totalxp,
         experience_to_leave(stats.player_level));
    draw(mana_look, small_mana_bar.offset, stats.player_basemp, stats.player_currentmp, stats.player_maxmp);
    // Drawn last, so that it lies over the bars.
    target.sprite(spr::ui_gui_player_apbar_1x, 0, holder_at);
}

rt::sprite_id concept_icon(concept_kind family) {
    return concept_icons[family];
}

} // namespace nilo
