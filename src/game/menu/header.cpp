/*
 * Draws the top of the pause pages from the player's stats and the dream's state, and turns play
 * time and clock time into text. Drawing comes in two passes around the page itself: the dream's
 * name and its cover go under it, the player's name, frame, portrait and figures over it. Only
 * scroll_names moves the marquees; the const drawing methods just ask them for the text to show.
 */
#include "game/menu/header.h"

#include "game/menu/furniture.h"
#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "game/shell/dreamer_summary.h"
#include "game/shell/grade_portrait.h"
#include "game/shell/hud.h"
#include "ids/art_interface.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

namespace nilo {
namespace {

// A name that is wider than its room scrolls, against the right edge of its window.
constexpr double player_name_room = 97, dream_name_room = 132;
/// The name as it was typed is narrower than the capitals that are shown.
constexpr double typed_name_room = 79;
// Each name has two anchors: one for a name that fits, and a right end for one that scrolls.
constexpr rt::vec2 player_name_at{110, 54}, player_name_end{210, 54};
constexpr rt::vec2 dream_name_middle{570, 81}, dream_name_end{638, 81};
constexpr rt::vec2 cover_at{275, 40}, portrait_at{41, 61}, bar_holder_at{107, 85};

void draw_bars(rt::canvas& target, const stats_record& stats) {
    const auto label = [&](const small_bar& bar, std::string_view name, double points) {
        constexpr rt::vec2 inset{2, 2};
        // Rounded up, so 0.2 points still read as 1 and 0 appears only when nothing is left.
        write_outlined(target, bar_holder_at + bar.offset + inset,
                       fmt::format("{} {}", name, rt::ceil_to_int(points)), bar.colour);
    };
    // The bars go first, as the labels lie on them.
    draw_small_bars(target, stats, bar_holder_at);
    label(small_health_bar, "HP", stats.player_currenthp);
    label(small_mana_bar, "MP", stats.player_currentmp);
}

void draw_standing(rt::canvas& target, const stats_record& stats) {
    constexpr rt::vec2 initial_middle{118, 89}, title_at{110, 73}, level_at{110, 120}, points_at{110, 133};
    constexpr rt::vec2 star_at{146, 119}, stars_at{163, 120}; // Both give way to the level's digits.

    // An empty name is harmless here: substr(0, 1) then gives an empty string.
    const std::string initial = in_capitals(stats.player_name.substr(0, 1));
    // Centred by hand: half the width is rounded up, so the initial starts on a whole pixel. A
    // width of 7 moves it 4 to the left.
    const double half_initial = std::ceil(target.text_width(initial, fnt::small_1x) / 2);
    write_outlined(target, initial_middle - rt::vec2{half_initial, 0}, initial);
    write_outlined(target, title_at, fmt::format("-{}-", name_of(stats.player_title)));

    const std::string level = std::to_string(stats.player_level);
    // The star and its count move right by the width of the level's digits, so they keep their
    // distance from "LV. 9," and "LV. 10," alike.
    const rt::vec2 shift{target.text_width(level, fnt::small_1x), 0};
    write_outlined(target, level_at, "LV. " + level + ",");
    write_outlined(target, stars_at + shift, rt::to_text(std::floor(stats.player_stars)));
    write_outlined(target, points_at, fmt::format("ATTRIBUTES: {}", stats.player_unspent));
    target.sprite(spr::ui_gui_player_stars, 0, star_at + shift);
}

void draw_counters(rt::canvas& target, const records& all, rt::time_of_day now) {
    constexpr rt::vec2 lives_end{474, 81}, dream_time_middle{549, 120}, clock_middle{610, 120};
    constexpr rt::vec2 timer_end{511, 120}, no_timer_end{516, 120};
    write_plain(target, lives_end, std::to_string(all.stats.player_lives), ink::body, rt::align::right);
    write_plain(target, dream_time_middle, dream_time_text(all.stats.player_playtime), ink::body,
                rt::align::centre);
    write_plain(target, clock_middle, clock_text(now), ink::body, rt::align::centre);

    // Zero stands for no timer. "N/A" then ends 5 pixels further right than a time does.
    const bool timed = all.common.dream_sync != 0;
    write_plain(target, timed ? timer_end : no_timer_end,
                timed ? rt::time_text(all.common.dream_sync) : "N/A", ink::body, rt::align::right);
}

} // namespace

void menu_header::scroll_names() {
    // Used only to measure text; nothing is drawn here.
    const rt::canvas& ruler = menu_.game().world().canvas();
    const std::string& player = menu_.data().stats.player_name;
    const std::string& dream = menu_.data().common.dream_current;
    // The name is measured as typed, against its own limit of 79, while draw_name measures the
    // capitals against 97. A change to the font or the room has to keep the two limits matched, or
    // a name could be shown scrolled without moving.
    if (ruler.text_width(player, fnt::large_1x) > typed_name_room) player_name_.scroll(player);
    if (ruler.text_width(dream, fnt::small_1x) > dream_name_room) dream_name_.scroll(dream);
}

void menu_header::draw_under_page(rt::canvas& target) const {
    const std::string& dream = menu_.data().common.dream_current;
    // The same font and limit as in scroll_names: a name exactly as wide as the room stays still
    // in both.
    if (target.text_width(dream, fnt::small_1x) <= dream_name_room)
        write_plain(target, dream_name_middle, dream, ink::body, rt::align::centre);
    else
        write_plain(target, dream_name_end, dream_name_.shown(dream), ink::body, rt::align::right);
    // Has to come after the name, since it covers what runs out of the room to the left.
    target.sprite(spr::ui_gui_pausecover, 0, cover_at);
}

void menu_header::draw_over_page(rt::canvas& target) const {
    const stats_record& stats = menu_.data().stats;
    draw_name(target);
    // Laid over the player's name and under the portrait, bars and figures, so this call has to
    // stay between them.
    target.sprite(spr::ui_gui_frame, 0, page_origin);
    draw_grade_portrait(target, stats, stats.player_grade, portrait_at);
    draw_bars(target, stats);
    draw_standing(target, stats);
    draw_counters(target, menu_.data(), menu_.game().world().host().local_time());
}

void menu_header::draw_name(rt::canvas& target) const {
    const std::string name = in_capitals(menu_.data().stats.player_name);
    if (target.text_width(name, fnt::large_1x) <= player_name_room)
        write_large(target, player_name_at, name);
    else
        write_large(target, player_name_end, player_name_.shown(name), ink::body, rt::align::right);
}

// Gives one unit only, the longest that fits at least once, and drops the remainder.
std::string dream_time_text(double minutes_played) {
    struct unit {
        int days;
        std::string_view name;
    };
    constexpr double minutes_per_day = 10;
    // Has to run from longest to shortest, because the first unit with a count above zero is the
    // answer.
    constexpr unit longest_first[] = {{365, "YR"}, {30, "MO"}, {7, "WK"}, {1, "DAY"}};

    // 320 minutes make 32 days: no year, but one whole month of 30, so the text is "1 MO" and the
    // 2 days left over are dropped.
    const int days = rt::floor_to_int(minutes_played / minutes_per_day);
    for (const unit& each : longest_first) {
        const int count = days / each.days;
        if (count > 0) return fmt::format("{} {}{}", count, each.name, count == 1 ? "" : "S");
    }
    // Reached while less than one whole day has been played.
    return "0 DAYS";
}

std::string clock_text(rt::time_of_day now) {
    constexpr int noon = 12;
    // The remainder is 0 at both midnight and noon, which are then written as 12: hour 0 gives "12
    // AM", 12 gives "12 PM" and 13 gives "1 PM".
    const int hour = now.hour % noon;
    return fmt::format("{}:{:02} {}", hour == 0 ? noon : hour, now.minute, now.hour < noon ? "AM" : "PM");
}

} // namespace nilo
