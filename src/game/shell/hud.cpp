/*
 * Draws the dreamer's status in one top corner and a boss's in the other, from positions laid out
 * at scale 1. Bars and sprites go straight to the canvas with each position multiplied by the game
 * scale, while the dreamer's labels are painted unscaled on the HUD surface and enlarged when it
 * is stamped. The boss's name skips that surface, so its text carries the scale itself. A bar's
 * trail is a share of the full bar and has to survive between frames: the hud object keeps the
 * dreamer's two, and boss_bar keeps its own.
 */
#include "game/shell/hud.h"

#include "game/core/capitals.h"
#include "game/core/records.h"
#include "game/presentation/palette.h"
#include "game/presentation/pip_bar.h"
#include "game/progression/levels.h"
#include "game/rules/thought_rules.h"
#include "game/run/shell_state.h"
#include "ids/art_interface.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>

// Positions are view pixels from the window's top left corner, and for the boss from its top right.
namespace nilo {
namespace {

constexpr pip_bar_look health_look{.pip = spr::ui_gui_player_appoint_2x,
                                   .cap = spr::ui_gui_player_apcap_2x,
                                   .fill_top = 4,
                                   .fill_bottom = 26,
                                   .fill = rt::rgb(0xFF0000),
                                   .trail = rt::rgb(0x800000)};
constexpr pip_bar_look mana_look{.pip = spr::ui_gui_player_ippoint_2x,
                                 .cap = spr::ui_gui_player_ipcap_2x,
                                 .fill_top = 4,
                                 .fill_bottom = 17,
                                 .fill = rt::rgb(0x9797FF),
                                 .trail = rt::rgb(0x4C4C80)};
// Has no trail colour, as draw_bars gives this bar a fill length and leaves its trail length
// alone.
constexpr pip_bar_look experience_look{
    .pip = spr::ui_gui_player_xpbar_2x, .fill_top = 1, .fill_bottom = 3, .fill = rt::rgb(0xFFFF00)};

constexpr rt::vec2 holder_at{25, 45}, initial_at{43, 55};
constexpr rt::vec2 health_at{60, 48}, health_text_at{66, 58};
constexpr rt::vec2 experience_at{67, 77};
constexpr rt::vec2 mana_at{74, 80}, mana_text_at{80, 85};
constexpr rt::vec2 timer_box_end_at{81, 98}, timer_text_end_at{84, 102};
constexpr rt::vec2 buffs_at{42, 101}, buffs_beside_timer_at{89, 101};
constexpr rt::vec2 star_at{46, 103}, star_text_at{63, 104};
constexpr double timer_row_height = 19, buff_row_height = 17, buff_pitch = 16;

constexpr rt::vec2 boss_health_at{-60, 48}, boss_badge_at{-68, 45}, boss_initial_at{-43, 55};
constexpr rt::vec2 boss_plate_end_at{-67, 78}, boss_name_end_at{-67, 79};

constexpr double player_trail_speed = 0.005, boss_trail_speed = 0.001;
/// What a letter's width counts beyond its ink.
constexpr double letter_gap = 3;

// The right end stays put and the box grows leftwards with the text. For a text 40 wide the left
// joint is at 84 - 40 = 44, and the middle runs from 43 to 82, one pixel past the joints at 44 and
// 81, so that no seam shows. The left end is the right one mirrored by the negative x scale.
void draw_timer_box(rt::canvas& target, double text_width, double s) {
    constexpr double height = 22;
    const rt::vec2 start{timer_text_end_at.x - text_width, timer_box_end_at.y};
    const rt::rect middle =
        rt::rect{0, 0, (text_width - 1) * s, height * s}.moved((start - rt::vec2{1, 0}) * s);
    target.sprite(spr::ui_gui_player_sync_end, 0, start * s, {.scale = {-s, s}});
    target.sprite_stretched(spr::ui_gui_player_sync_middle, 0, middle);
    target.sprite(spr::ui_gui_player_sync_end, 0, timer_box_end_at * s, {.scale = {s, s}});
}

/// True if there is any.
bool draw_buffs(rt::canvas& target, const thoughts_record& thoughts, rt::vec2 at, double s) {
    // `picture` counts every buff, on or off, and so stays tied to its frame, while `shown` counts
    // the drawn ones and packs them to the left. With only the second and third buffs on, frames 1
    // and 2 land at offsets 0 and 16.
    int picture = 0, shown = 0;
    for (const thought each : every<thought>) {
        if (!is_buff(each)) continue;
        if (buff_is_on(thoughts, each))
            target.sprite(spr::ui_gui_player_buff, picture, (at + rt::vec2{buff_pitch * shown++, 0}) * s,
                          {.scale = {s, s}});
        ++picture;
    }
    return shown > 0;
}

rt::text_style label_style(rt::font_id font, rt::corner_colours colours, double s = 1) {
    return {.font = font, .align = rt::align::left, .colours = colours, .scale = {s, s}, .outlined = true};
}

void draw_labels(rt::canvas& target, const stats_record& stats, std::string_view timer, double star_drop) {
    const std::string initial = in_capitals(stats.player_name.substr(0, 1));
    // The gap after the letter is taken off before halving, or the initial would sit too far left.
    // A width of 18 gives floor(7.5) = 7, so the letter starts at the whole pixel 36.
    const double half_initial = std::floor((target.text_width(initial, fnt::large_1x) - letter_gap) / 2);
    const rt::text_style large = label_style(fnt::large_1x, rt::sheen(palette::dream_blue));
    target.text(initial_at - rt::vec2{half_initial, 0}, initial, large);
    if (!timer.empty())
        target.text(timer_text_end_at - rt::vec2{target.text_width(timer, fnt::large_1x), 0}, timer, large);

    constexpr rt::corner_colours star_colours{palette::dream_blue, rt::white, palette::dream_blue, rt::white};
    // Rounded up, so that 0.3 health left reads as 1 and not as 0. Stars are rounded down instead,
    // and 12.9 reads as 12.
    target.text(health_text_at, "HP " + rt::to_text(std::ceil(stats.player_currenthp)),
                label_style(fnt::small_1x, rt::sheen(health_look.fill)));
    target.text(mana_text_at, "MP " + rt::to_text(std::ceil(stats.player_currentmp)),
                label_style(fnt::small_1x, rt::sheen(mana_look.fill)));
    target.text(star_text_at + rt::vec2{0, star_drop}, rt::to_text(std::floor(stats.player_stars)),
                label_style(fnt::small_1x, star_colours));
}

// The plate ends at a fixed x and grows leftwards. A name 50 wide needs a plate of 52, which
// starts at -67 - 52 = -119 from the corner, with the end piece 4 further left, all times `s`.
void draw_boss_name(rt::canvas& target, std::string_view name, rt::vec2 corner, double s) {
    constexpr double plate_height = 13, plate_margin = 2, plate_end_width = 4;
    const double plate_width = target.text_width(name, fnt::small_1x) + plate_margin;
    const rt::vec2 plate = corner + (boss_plate_end_at - rt::vec2{plate_width, 0}) * s;
    target.sprite_stretched(spr::ui_gui_boss_middle, 0,
                            rt::rect{0, 0, plate_width * s, plate_height * s}.moved(plate));
    target.sprite(spr::ui_gui_boss_end, 0, plate - rt::vec2{plate_end_width * s, 0}, {.scale = {s, s}});

    const std::string_view initial = name.substr(0, 1);
    // Scaled before rounding, unlike the dreamer's initial, because this text is drawn at its
    // final size and has to land on a whole pixel there.
    const double half_initial = std::ceil((target.text_width(initial, fnt::large_1x) - letter_gap) * s / 2);
    target.text(corner + boss_initial_at * s - rt::vec2{half_initial, 0}, initial,
                label_style(fnt::large_1x, rt::sheen(palette::dream_blue), s));
    rt::text_style name_style = label_style(fnt::small_1x, rt::sheen(palette::dream_blue), s);
    name_style.align = rt::align::right;
    target.text(corner + boss_name_end_at * s, name, name_style);
}

} // namespace

// Later drawing covers earlier, so the holder comes after the bars and the timer box that run up
// to it, and the labels come last.
void hud::draw(rt::canvas& target, const records& all) {
    const double s = all.common.game_scale;
    draw_bars(target, all);

    // step_dream_clocks stops the timer at exactly 0, which is what makes this test hide the box
    // once time is up.
    const bool timed = all.common.dream_sync != 0;
    const std::string timer = timed ? rt::time_text(all.common.dream_sync) : "";
    if (timed) draw_timer_box(target, target.text_width(timer, fnt::large_1x), s);
    target.sprite(spr::ui_gui_player_apbar_2x, 0, holder_at * s, {.scale = {s, s}});

    const bool buffed = draw_buffs(target, all.thoughts, timed ? buffs_beside_timer_at : buffs_at, s);
    // The timer is asked first because buffs then share its row. The stars end up at y 122 with a
    // timer, at 120 with buffs alone and at 103 with neither.
    const double star_drop = timed ? timer_row_height : buffed ? buff_row_height : 0;
    target.sprite(spr::ui_gui_player_stars, 0, (star_at + rt::vec2{0, star_drop}) * s, {.scale = {s, s}});

    {
        // Lives until the end of the block, so that painting on the surface is over before the
        // surface is stamped.
        const auto painting = target.paint(rt::surface::hud);
        draw_labels(target, all.stats, timer, star_drop);
    }
    target.stamp(rt::surface::hud, {0, 0}, {.scale = {s, s}});
}

void hud::draw_bars(rt::canvas& target, const records& all) {
    const stats_record& stats = all.stats;
    const double s = all.common.game_scale;
    // Takes the bar by value and the trail by reference: the bar is rebuilt on each draw, but the
    // trail must be kept. The base stat sets the number of pips and `level` the share of them that
    // is filled, so 30 health of 60 fills half the bar whatever its length.
    const auto draw_pool = [&](pip_bar bar, double level, double& trail) {
        bar.fill_length = bar.full_length() * level;
        bar.trail_length = bar.full_length() * advance_trail(trail, level, player_trail_speed);
        bar.draw(target);
    };

    draw_pool({health_look, health_at * s, {s, s}, stats.player_basehp},
              stats.player_currenthp / stats.player_maxhp, player_drawnhp_);

    // The filling grows in whole pixels, and starts under the first segment's one-pixel frame.
    pip_bar experience{experience_look, experience_at * s, {s, s}, stats.player_basexp};
    const double room = experience_look.pip_width * experience.pips - 1;
    // With no experience the bar stays empty, since the formula would give at least 1. With a room
    // of 39 and a quarter of the experience needed, the fill is 1 + floor(9.75) = 10.
    if (stats.player_totalxp > 0)
        experience.fill_length =
            1 + std::floor(room * stats.player_totalxp / experience_to_leave(stats.player_level));
    experience.draw(target);

    draw_pool({mana_look, mana_at * s, {s, s}, stats.player_basemp},
              stats.player_currentmp / stats.player_maxmp, player_drawnmp_);
}

void draw_boss_bar(rt::canvas& target, const records& all, boss_bar& boss) {
    const double s = all.common.game_scale;
    const rt::vec2 corner{all.common.win_width, 0};
    // Health is already counted in pips here. The cap is added only when something is left, or an
    // empty bar would still show the cap's depth.
    const auto length_of = [](double pips) {
        return pips > 0 ? health_look.pip_width * pips + health_look.cap_depth : 0;
    };
    // Health is divided by the pip count to give the share that the trail is kept in, and the
    // trail is multiplied back into pips for its length below.
    const double trail =
        advance_trail(boss.boss_drawnhp, boss.boss_currenthp / boss_bar::pips, boss_trail_speed);

    // The negative x scale mirrors the bar, so it fills leftwards from its origin near the right
    // edge.
    const pip_bar bar{.look = health_look,
                      .origin = corner + boss_health_at * s,
                      .scale = {-s, s},
                      .pips = boss_bar::pips,
                      .fill_length = length_of(boss.boss_currenthp),
                      .trail_length = length_of(trail * boss_bar::pips)};
    bar.draw(target);
    target.sprite(spr::ui_gui_boss_bar, 0, corner + boss_badge_at * s, {.scale = {s, s}});
    draw_boss_name(target, boss.boss_name, corner, s);
}

} // namespace nilo
