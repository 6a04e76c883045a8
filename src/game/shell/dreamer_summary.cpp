/*
 * Draws the dreamer and the small bars from a stats record, and finds the icon of a concept family
 * in a table. The figure is set up as a pose, then dressed by the upgrades found, and only then
 * drawn. The bars go through one shared routine with their own looks, places and amounts, and the
 * holder is drawn last, over them.
 */
#include "game/shell/dreamer_summary.h"

#include "game/core/player_records.h"
#include "game/player/figure.h"
#include "game/player/wardrobe.h"
#include "game/presentation/pip_bar.h"
#include "game/progression/levels.h"
#include "ids/art_interface.h"
#include "ids/art_items.h"
#include "runtime/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

constexpr pip_bar_look pool_look(rt::colour fill) {
    return {.pip = spr::ui_gui_player_appoint_1x,
            .cap = spr::ui_gui_player_apcap_1x,
            .fill_top = 1,
            .fill_bottom = 13,
            .fill = fill,
            .pip_width = 5,
            .cap_depth = 2};
}
// Health and mana differ only in colour, which comes from the header's bars, so a change there
// reaches the fill as well.
constexpr pip_bar_look health_look = pool_look(small_health_bar.colour),
                       mana_look = pool_look(small_mana_bar.colour);
constexpr pip_bar_look experience_look{.pip = spr::ui_gui_player_xpbar_1x,
                                       .fill_top = 1,
                                       .fill_bottom = 2,
                                       .fill = rt::rgb(0xFFFF00),
                                       .pip_width = 5,
                                       .cap_depth = -1};

constexpr rt::vec2 experience_offset{24, 16};

// Looked up by concept_kind, so the icons have to stay in the order of its enumerators.
constexpr by_enum<concept_kind, rt::sprite_id> concept_icons{
    {spr::pa_phy_emptiness_icon, spr::pa_psy_cats_icon, spr::pa_unk_chaos_icon, spr::pa_dar_darkness_icon,
     spr::pa_spa_dimensions_icon, spr::pa_ear_earth_icon, spr::pa_fir_fire_icon, spr::pa_ice_ice_icon,
     spr::pa_lig_light_icon, spr::pa_nor_swords_icon, spr::pa_wat_water_icon, spr::pa_air_wind_icon,
     spr::pa_all_everything_pause}};

} // namespace

void draw_standing_dreamer(rt::canvas& target, const stats_record& stats, rt::vec2 at, double clock,
                           standing_pose pose) {
    by_enum<apparel_slot, apparel_look> worn;
    for (const apparel_slot slot : every<apparel_slot>)
        worn[slot] = stats.upgrade[slot] ? apparel_look::plate : apparel_look::cloth;

    // One clock drives both arms and their offset, which keeps them in step.
    player_pose standing{.idle_anim = pose.dozing ? idle_stage::idle : idle_stage::awake,
                         .left_arm = {.index = clock},
                         .right_arm = {.index = clock},
                         .arm_offset = arm_offset_of(move_word::stand, arm_state::none, clock)};
    dress(standing, pose.facing, worn);
    draw_figure(target, standing, clock, pose.facing, at);
}

void draw_small_bars(rt::canvas& target, const stats_record& stats, rt::vec2 holder_at) {
    const auto draw = [&](const pip_bar_look& look, rt::vec2 offset, int pips, double amount, double full) {
        pip_bar bar{look, holder_at + offset, {1, 1}, pips};
        // The least that is left still shows, and an edited file's excess doesn't.
        const double length = std::floor(bar.full_length() * amount / full);
        // With a full length of 100, an amount of 1 out of 250 gives 0.4, floored to 0 and raised
        // to 1, while 300 out of 250 gives 120, cut to 100. An amount of 0 leaves fill_length at
        // its initial value. std::clamp needs a full length of at least 1.
        if (amount > 0) bar.fill_length = std::clamp(length, 1.0, bar.full_length());
        bar.draw(target);
    };
    draw(health_look, small_health_bar.offset, stats.player_basehp, stats.player_currenthp,
         stats.player_maxhp);
    // The full amount is worked out from the level here, while health and mana have theirs in the
    // record.
    draw(experience_look, experience_offset, stats.player_basexp, stats.player_totalxp,
         experience_to_leave(stats.player_level));
    draw(mana_look, small_mana_bar.offset, stats.player_basemp, stats.player_currentmp, stats.player_maxmp);
    target.sprite(spr::ui_gui_player_apbar_1x, 0, holder_at);
}

rt::sprite_id concept_icon(concept_kind family) {
    return concept_icons[family];
}

} // namespace nilo
