/*
 * Draws the middle panel for the current thought, which is in one of three states: cast at a cost,
 * passive, or unknown. The state comes from the kind of thought and from active_cost, where the
 * value unconscious_cost is a marker and not a price. Two tables indexed by the same enum supply
 * the content: the cards hold the words, and the figures hold the rule for the key number and the
 * seconds. draw_thoughts_info settles the state first, and the title, bar, headings and effect
 * text all follow from it.
 */
#include "game/menu/status/thought_panel.h"

#include "game/core/records.h"
#include "game/menu/furniture.h"
#include "game/menu/menu_text.h"
#include "game/menu/status/row_panels.h"
#include "game/rules/thought_rules.h"
#include "runtime/frame_rate.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

namespace nilo {
namespace {

/// The key number stands between `before` and `after`, and the thought's seconds wherever {} does.
struct effect_text {
    // Goes through fmt at run time, as `after` does, so a malformed brace in either is not caught
    // by the compiler and fails when the panel is drawn.
    std::string_view opening;
    // Written as it stands: a {} placed here would show as two braces, not as seconds.
    std::string_view before;
    std::string_view after;
};

// `passive` may stay empty only for a thought that is not a buff, since the panel turns to it for
// passive buffs alone.
struct thought_card {
    std::string_view upper_name;
    std::string_view lower_name;
    effect_text cast;
    effect_text passive{};
};

// Only its position ties a row to its thought, so the rows must keep the order of the enum. With a
// key number of 12 and 30 seconds, the second card's cast text runs "+For 30s, collecting", then
// "|s makes a fragile 12 dmg orbital |.".
constexpr by_enum<thought, thought_card> cards{{{
    {"I AM THE", "DREAMER!", {"+Restores your hit", "points at a rate of ", " HP/s for {}s."}},
    {"SATELLITE",
     "STAR!",
     {"+For {}s, collecting", "|s makes a fragile ", " dmg orbital |."},
     {"+Collecting |s makes", "a fragile ", " dmg orbital |."}},
    {"STAR",
     "SPLITTER!",
     {"+For {}s, concept", "final blows may trigger a ", " dmg | explosion. 20% base chance."},
     {"+Concept final blows", "may trigger a ", " dmg | explosion. 20% base chance."}},
    {"SUPERNOVA", "STAR!", {"+Radiate |s dealing", "", " dmg per hit in all directions for {}s."}},
    {"YOU'RE NOT",
     "REAL!",
     {"+For {}s, defeating", "an enemy grants ", " HP. Has a 5s cooldown."},
     {"+Defeating an enemy", "grants ", " HP. Has a 5s cooldown."}},
    {"SHOOTING",
     "STAR!",
     {"+For {}s, aerial kicks", "call down a ", " dmg shooting |."},
     {"+Aerial kicks call down", "a ", " dmg shooting |."}},
    {"METEOR", "STORM!", {"+Call down a swarm of", "", " dmg meteors for {}s."}},
    {"I KNOW YOUR",
     "WEAKNESS!",
     {"+For {}s, concepts", "have an additional +", "% critical dmg. 20% base chance."},
     {"+Concepts have an", "additional +", "% critical dmg. 20% base chance."}},
    {"ELEMENTAL",
     "ECLIPSE!",
     {"+For {}s, concept", "projectiles may cast a ", " dmg shadow. 20% base chance."},
     {"+Concept projectiles", "may cast a ", " dmg shadow. 20% base chance."}},
    {"COSMIC", "BEAM!", {"+Unleash a beam of", "cosmic energy that deals ", " dmg/s for {}s."}},
    {"AERIAL",
     "ACROBATICS!",
     {"+For {}s, aerial", "maneuvers may be performed an extra ", " times."},
     {"+Aerial maneuvers may", "be performed an extra ", " times."}},
}}};

/// For a levelled thought whose cost says that it is unconscious, which no levelled thought can be.
constexpr thought_card unknown_card{"THOUGHT", "CAST", {"+Description Missing", "Extention Missing", ""}};
constexpr std::string_view unknown_type = "THOUGHT TYPE MISSING:";

constexpr double cost_top = 250, type_top = 285, body_width = 130;
constexpr rt::vec2 exp_label_at{349, 250}, exp_bar_at{352, 262};
// Serves both as the bar's full length and as the amount of buff progress after which the bar
// starts again from empty.
constexpr int full_bar = 100;

// Applies to the rows that name no seconds of their own, which are the same thoughts whose cards
// have a passive text.
constexpr double buff_seconds = 30;

/// What the panel says a thought gives, by the game's own rule for each thought, whatever its spell deals in
/// play: the key number factor × (base + per_mastery × mastery + per_level × level), and the seconds
/// floor(seconds × R), R growing with resolve.
struct thought_figures {
    double base;
    double per_mastery;
    double per_level = 0;
    double factor = 1;
    double seconds = buff_seconds;
};

// In the same order as the cards, so a new thought needs a row at the same place in both tables.
// For cosmic at mastery 10 and level 2 the key number is 3 × (7 + 2.5 + 1) = 31.5.
constexpr by_enum<thought, thought_figures> figures{{{
    {.base = 3, .per_mastery = 0.5, .per_level = 1, .seconds = 3},                 // dreamer
    {.base = 7, .per_mastery = 0.5},                                               // satellite
    {.base = 7, .per_mastery = 0.5},                                               // splitter
    {.base = 7, .per_mastery = 0.5, .per_level = 0.5, .seconds = 8},               // supernova
    {.base = 1, .per_mastery = 0.1},                                               // notreal
    {.base = 7, .per_mastery = 0.5},                                               // shooting
    {.base = 7, .per_mastery = 0.5, .per_level = 0.5, .seconds = 6},               // meteor
    {.base = 10, .per_mastery = 0.5},                                              // weakness
    {.base = 7, .per_mastery = 0.5},                                               // eclipse
    {.base = 7, .per_mastery = 0.25, .per_level = 0.5, .factor = 3, .seconds = 4}, // cosmic
    {.base = 1, .per_mastery = 0.1},                                               // aerial
}}};

// Where a row leaves per_level at 0 the level adds nothing, and only mastery moves the number:
// satellite at mastery 10 gives 7 + 5 = 12 at any level.
double key_number(const records& all, thought which) {
    const thought_figures& rule = figures[which];
    return rule.factor * (rule.base + rule.per_mastery * all.total(attribute::mastery) +
                          rule.per_level * all.thoughts.level[which]);
}

/// The second decimal is dropped, and not rounded in.
std::string key_number_text(double value) {
    std::string text = rt::to_text(value);
    // The test for a point keeps a whole number such as 10 from losing a digit. The pop counts on
    // two decimals after a point, as in 7.25, which becomes 7.2; with a single decimal it would
    // leave the point hanging.
    if (text.find('.') != std::string::npos) text.pop_back();
    return text;
}

/// The cosmic beam's seconds also count the frames that the equipment adds to projectiles.
int seconds_of(const records& all, thought which) {
    // Worked out in fractions, as the panel always has, so that it may say a second less than the buff lasts.
    constexpr double resolve_share = 1.0 / resolve_to_double_time;
    // When resolve equals resolve_to_double_time the factor comes to about 2, so 30 seconds become
    // about 60.
    const double factor = 1 + resolve_share * all.total(attribute::resolve);
    // The cast keeps this a division in fractions, so that less than a second's worth of frames
    // still counts.
    const double longer = which == thought::cosmic
                              ? all.equipment.bonus_projduration / static_cast<double>(rt::frames_per_second)
                              : 0;
    // Floored once, after the sum, so that two fractions can make up a second: 4.4 and 0.7 give 5,
    // where flooring each would give 4.
    return rt::floor_to_int(figures[which].seconds * factor + longer);
}

// A buff's progress wraps at each hundred, so 250 shows as 50 and exactly 100 as 0. Other thoughts
// show their share of the credits that their level needs: 45 of 60 gives 75.
int progress_percent(const thoughts_record& thoughts, thought which) {
    if (is_buff(which)) return rt::floor_to_int(rt::mod(thoughts.buff[which], full_bar));
    return rt::floor_to_int(full_bar * thoughts.exp[which] / credits_to_leave(thoughts.level[which]));
}

// A whole cost is written without decimals and another with one: "-20 MP", but "-7.5 MP". The
// minus sign belongs to the text, so the cost is passed as a positive number.
std::string cost_text(double cost) {
    return cost == std::floor(cost) ? fmt::format("-{:.0f} MP", cost) : fmt::format("-{:.1f} MP", cost);
}

std::string_view type_label(thought which) {
    if (is_buff(which)) return "SUPPORTIVE THOUGHT:";
    return which == thought::dreamer ? "SOOTHING THOUGHT:" : "HARMFUL THOUGHT:";
}

/// A heading, and the line under it.
void write_entry(rt::canvas& target, double top, std::string_view heading, std::string_view line) {
    write_outlined(target, {middle_panel::heading_left, top}, heading, ink::heading);
    write_outlined(target, {middle_panel::paragraph_left, top + line_height}, line);
}

} // namespace

// Both tests are needed: a buff with an ordinary cost is still cast, and the marker on a thought
// that is no buff means an unknown card. The thought wheel asks this too, so panel and wheel
// agree.
bool current_thought_is_passive(const records& all) {
    return is_buff(all.stats.player_currentspell) && all.thoughts.active_cost == unconscious_cost;
}

void draw_thoughts_info(rt::canvas& target, const records& all) {
    const thought which = all.stats.player_currentspell;
    const bool passive = current_thought_is_passive(all);
    // Must come after `passive`, as it takes what is left: the marker is set, but the thought is
    // not a buff.
    const bool unknown = all.thoughts.active_cost == unconscious_cost && !passive;
    const thought_card& card = unknown ? unknown_card : cards[which];

    // The level is shown only for a levelled thought in a known state; otherwise the title ends in
    // [+0], or in [+|] when passive.
    const std::string level =
        passive ? "|" : std::to_string(is_levelled(which) && !unknown ? all.thoughts.level[which] : 0);
    // Passive and unknown thoughts get a full bar without their progress being worked out.
    draw_exp_bar(target, exp_bar_at, passive || unknown ? full_bar : progress_percent(all.thoughts, which));
    draw_panel_title(target, card.upper_name, fmt::format("{} [+{}]", card.lower_name, level));
    if (passive)
        write_entry(target, cost_top, "PASSIVE:", buff_is_on(all.thoughts, which) ? "- ON -" : "- OFF -");
    else
        write_entry(target, cost_top, "COST:", cost_text(all.thoughts.active_cost));
    write_outlined(target, exp_label_at, "EXP:", ink::heading);

    const effect_text& effect = passive ? card.passive : card.cast;
    // The seconds are worked out once and offered to both texts. Words without a {}, such as the
    // passive ones and the unknown card's, come through unchanged.
    const auto timed = [seconds = seconds_of(all, which)](std::string_view words) {
        return fmt::format(fmt::runtime(words), seconds);
    };
    write_entry(target, type_top,
                passive   ? "UNCONSCIOUS THOUGHT:"
                : unknown ? unknown_type
                          : type_label(which),
                timed(effect.opening));
    // The third line of the entry, below the heading and the opening. The unknown card has no
    // number to give, so an empty string takes its place and the figures table is not consulted.
    write_figured(target, {middle_panel::continued_left, type_top + 2 * line_height},
                  {std::string(effect.before), unknown ? "" : key_number_text(key_number(all, which)),
                   timed(effect.after)},
                  body_width);
}

} // namespace nilo
