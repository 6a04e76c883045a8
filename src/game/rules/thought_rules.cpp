/*
 * Works out what thoughts cost and how they grow, on records that the caller owns. A buff packs
 * its on state and its progress into one number, which the functions here compare and shift.
 * thought_cost computes a cost afresh, while select_thought copies one from the stored table,
 * which must be up to date by then.
 */
#include "game/rules/thought_rules.h"

#include "game/core/records.h"

#include <cstdint>

namespace nilo {
namespace {

constexpr thought_row shouted_as_named(std::string_view name) {
    return {name, name};
}

// Looked up by thought, so the rows must stand in the order of that enum.
constexpr by_enum<thought, thought_row> rows{{
    shouted_as_named("I am the dreamer!"),
    shouted_as_named("Satellite star!"),
    shouted_as_named("Star splitter!"),
    shouted_as_named("Supernova star!"),
    shouted_as_named("You're not real!"),
    shouted_as_named("Shooting star!"),
    shouted_as_named("Meteor storm!"),
    shouted_as_named("I know your weakness!"),
    thought_row{"Elemental eclipse!", "Elemental Eclipse!"},
    shouted_as_named("Cosmic beam!"),
    thought_row{"Aerial acrobatics!", "Aerial augmentation!"},
}};

/// A new dreamer has neither mastery nor equipment, and so pays exactly the base costs.
constexpr auto base_costs = thoughts_record{}.cost;

constexpr double buff_on_offset = buff_unconscious_on - buff_unconscious_off;
constexpr double progress_per_credit = 5;
constexpr int credits_for_first_level = 20;
constexpr int further_credits_per_level = 5;

} // namespace

const thought_row& row_of(thought which) {
    return rows[which];
}

// player_maxspell is an index, so 0 leaves just the first thought known.
bool is_learned(thought which, const stats_record& stats) {
    return index_of(which) <= stats.player_maxspell;
}

std::string_view thought_name(thought which, const stats_record& stats) {
    return is_learned(which, stats) ? rows[which].name : "???";
}

// Strictly greater, since exactly 100 is an unconscious buff that is off. credit_buff adds
// progress in the same call that turns a buff on, so a fresh one starts at 105 or more.
bool buff_is_on(const thoughts_record& thoughts, thought which) {
    return thoughts.buff[which] > buff_on_offset;
}

bool is_unconscious(const thoughts_record& thoughts, thought which) {
    return thoughts.buff[which] == buff_unconscious_off || thoughts.buff[which] == buff_unconscious_on;
}

void toggle_unconscious(thoughts_record& thoughts, thought which) {
    thoughts.buff[which] = buff_is_on(thoughts, which) ? buff_unconscious_off : buff_unconscious_on;
}

void expire_buff(thoughts_record& thoughts, thought which) {
    if (buff_is_on(thoughts, which) && !is_unconscious(thoughts, which))
        thoughts.buff[which] -= buff_on_offset;
}

double thought_cost(const records& all, thought which) {
    if (is_unconscious(all.thoughts, which)) return unconscious_cost;
    // The reduction is a fraction of the sum: 16 with a reduction of 0.25 costs 12.
    return (base_costs[which] + all.total(attribute::mastery)) * (1 - all.equipment.bonus_mpreduction);
}

void select_thought(records& all, thought which) {
    all.stats.player_currentspell = which;
    all.thoughts.active_cost = all.thoughts.cost[which];
}

int credits_to_leave(int level) {
    return credits_for_first_level + further_credits_per_level * level;
}

bool credit_levelled_thought(thoughts_record& thoughts, thought which) {
    thoughts.exp[which] += 1;
    // At level 2 the 30th use (20 + 5 * 2) raises the level.
    if (thoughts.exp[which] < credits_to_leave(thoughts.level[which])) return false;
    thoughts.exp[which] = 0;
    ++thoughts.level[which];
    return true;
}

buff_growth credit_buff(records& all, thought which) {
    thoughts_record& thoughts = all.thoughts;
    if (is_unconscious(thoughts, which)) return buff_growth::none;

    // From 0 the first use gives 105. If the buff then expires to 5, the next use gives 110.
    if (!buff_is_on(thoughts, which)) thoughts.buff[which] += buff_on_offset;
    thoughts.buff[which] += progress_per_credit;
    if (thoughts.buff[which] < buff_unconscious_on) return buff_growth::progressed;

    thoughts.buff[which] = buff_unconscious_on;
    thoughts.cost[which] = unconscious_cost;
    // select_thought made a copy of the old cost, which would otherwise still be charged.
    if (all.stats.player_currentspell == which) thoughts.active_cost = unconscious_cost;
    return buff_growth::became_unconscious;
}

int scaled_by_resolve(const records& all, int frames) {
    // Multiplied before dividing, in 64 bits against overflow: 90 frames with 10 resolve give 90 *
    // 60 / 50 = 108.
    const std::int64_t parts = resolve_to_double_time + all.total(attribute::resolve);
    return static_cast<int>(frames * parts / resolve_to_double_time);
}

} // namespace nilo
