#include "game/frontend/slot_card.h"

#include "game/core/capitals.h"
#include "game/frontend/slot_summary.h"
#include "game/frontend/title_view.h"
#include "game/presentation/outlined_text.h"
#include "game/presentation/pip_bar.h"
#include "game/progression/levels.h"
#include "ids/art_interface.h"
#include "ids/art_items.h"
#include "ids/art_pickups.h"
#include "ids/art_player.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

// Positions are those on the first card.
namespace nilo {
namespace {

constexpr rt::vec2 figure_at{56, 118}, heading_at{90, 50}, holder_at{90, 76}, initial_at{100, 78};
constexpr rt::vec2 health_at{109, 78}, experience_at{114, 92}, mana_at{119, 94}, bar_label_offset{4, 1};
constexpr rt::vec2 lives_end{440, 78}, stars_end{440, 95}, play_time_end{548, 90}, difficulty_end{640, 93};
constexpr rt::vec2 first_icon_at{102, 130}, everything_at{268, 143}, first_tablet_at{306, 143};
constexpr double icon_pitch = 26, tablet_pitch = 34, star_lead = 17;

struct figure_part {
    apparel_slot chosen_by;
    rt::sprite_id cloth;
    rt::sprite_id plate;
    rt::vec2 offset{};
    bool breathes = false;
};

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

constexpr double breath_frames = 16, breath_in_from = 10;
constexpr rt::vec2 breath_lift{-1, -1};

struct concept_icon {
    concept_kind kind;
    rt::sprite_id picture;
};
constexpr int icons_per_row = 6;
constexpr concept_icon concept_icons[] = {
    {concept_kind::emptiness, spr::pa_phy_emptiness_icon},
    {concept_kind::light, spr::pa_lig_light_icon},
    {concept_kind::swords, spr::pa_nor_swords_icon},
    {concept_kind::wind, spr::pa_air_wind_icon},
    {concept_kind::ice, spr::pa_ice_ice_icon},
    {concept_kind::darkness, spr::pa_dar_darkness_icon},
    {concept_kind::dimensions, spr::pa_spa_dimensions_icon},
    {concept_kind::fire, spr::pa_fir_fire_icon},
    {concept_kind::cats, spr::pa_psy_cats_icon},
    {concept_kind::water, spr::pa_wat_water_icon},
    {concept_kind::earth, spr::pa_ear_earth_icon},
    {concept_kind::chaos, spr::pa_unk_chaos_icon},
};

constexpr pip_bar_look pool_look(rt::colour fill) {
    return {.pip = spr::ui_gui_player_appoint_1x,
            .cap = spr::ui_gui_player_apcap_1x,
            .fill_top = 1,
            .fill_bottom = 13,
            .fill = fill,
            .pip_width = 5,
            .cap_depth = 2};
}
constexpr pip_bar_look health_look = pool_look(rt::rgb(0xFF0000)), mana_look = pool_look(rt::rgb(0x9797FF));
constexpr pip_bar_look experience_look{.pip = spr::ui_gui_player_xpbar_1x,
                                       .fill_top = 1,
                                       .fill_bottom = 2,
                                       .fill = rt::rgb(0xFFFF00),
                                       .pip_width = 5,
                                       .cap_depth = -1};

std::string play_time_text(const stats_record& stats) {
    if (stats.slot_is_empty()) return "_:__";
    const int minutes = rt::floor_to_int(stats.player_playtime);
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

struct card_painter {
    rt::canvas& target;
    const stats_record& stats;
    rt::vec2 shift;

    void sprite(rt::sprite_id picture, double frame, rt::vec2 at) const {
        target.sprite(picture, frame, at + shift);
    }

    void label(rt::vec2 at, std::string_view text, rt::align align, rt::colour shade = palette::dream_blue,
               rt::font_id font = fnt::small_1x) const {
        draw_text_outlined(target, at + shift, text, shade, 1, {.font = font, .align = align});
    }

    void figure(bool awake, double clock) const {
        const rt::vec2 lift = rt::mod(clock, breath_frames) >= breath_in_from ? breath_lift : rt::vec2{};
        for (const figure_part& part :
             {arm_at({5, -5}), legs, torso, back, awake ? waking_head : dozing_head, arm_at({-4, 4})})
            sprite(stats.upgrade[part.chosen_by] ? part.plate : part.cloth, clock,
                   figure_at + part.offset + (part.breathes ? lift : rt::vec2{}));
    }

    void concepts(const by_enum<item_kind, int>& tier) const {
        for (int place = 0; const concept_icon& icon : concept_icons) {
            const rt::vec2 cell{rt::mod(place, icons_per_row), rt::div(place, icons_per_row)};
            sprite(icon.picture, tier[item_kind_of(icon.kind)], first_icon_at + cell * icon_pitch);
            ++place;
        }
        sprite(spr::pa_all_everything_pause, tier[item_kind::everything], everything_at);
    }

    void bar(const pip_bar_look& look, rt::vec2 at, int pips, double amount, double full) const {
        pip_bar drawn{look, at + shift, {1, 1}, pips};
        drawn.fill_length = std::floor(drawn.full_length() * amount / full);
        drawn.draw(target);
    }

    void bars() const {
        bar(health_look, health_at, stats.player_basehp, stats.player_currenthp, stats.player_maxhp);
        bar(mana_look, mana_at, stats.player_basemp, stats.player_currentmp, stats.player_maxmp);
        bar(experience_look, experience_at, stats.player_basexp, stats.player_totalxp,
            experience_to_leave(stats.player_level));
        sprite(spr::ui_gui_player_apbar_1x, 0, holder_at);
    }

    void texts() const {
        using enum rt::align;
        const std::string initial = in_capitals(stats.player_name.substr(0, 1));
        label(initial_at, initial, centre);
        label(health_at + bar_label_offset, "HP " + rt::to_text(std::ceil(stats.player_currenthp)), left,
              health_look.fill);
        label(mana_at + bar_label_offset, "MP " + rt::to_text(std::ceil(stats.player_currentmp)), left,
              mana_look.fill);

        const std::string stars = rt::to_text(std::floor(stats.player_stars));
        label(lives_end, fmt::format("{}x", stats.player_lives), right);
        label(stars_end, stars, right);
        sprite(spr::ui_gui_player_stars, 0,
               stars_end - rt::vec2{target.text_width(stars, fnt::small_1x) + star_lead, 0});
        label(play_time_end, play_time_text(stats), right);
        label(difficulty_end, rt::to_text(stats.difficulty_tracked), right);
        label(heading_at, fmt::format("Level {}: {}", stats.player_level, stats.player_name), left,
              palette::dream_blue, fnt::large_1x);
    }

    void tablets() const {
        for (int tablet = 0; tablet < stats.player_maxspell; ++tablet)
            sprite(spr::ao_all_thoughttablet, tablet + 1,
                   first_tablet_at + rt::vec2{tablet_pitch * tablet, 0});
    }
};

} // namespace

void draw_slot_card(rt::canvas& target, const slot_summary& slot, rt::vec2 shift, bool awake, double clock) {
    const card_painter card{target, slot.stats, shift};
    card.figure(awake, clock);
    card.concepts(slot.tier);
    card.bars();
    card.texts();
    card.tablets();
    if (slot.stats.difficulty_nightmare) card.sprite(spr::ao_gui_fileselect_diffplaque, 0, scene_corner);
}

} // namespace nilo
