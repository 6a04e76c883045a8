/*
 * Builds a card's text from an item record or from a fusion's picks, with both going through the
 * small formatters at the top. describe_item fills in settled numbers, while describe_fusion
 * prints a range or an "Unknown" phrase wherever the picks leave something open. Labels, scales
 * and units come from the rows of the modifier tables. Nothing is kept between calls.
 */
#include "game/progression/item_text.h"

#include "game/core/records.h"
#include "game/progression/fusion.h"
#include "game/progression/item_kinds.h"
#include "game/progression/modifiers.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace nilo {
namespace {

constexpr int padded_name_length = 26;

constexpr auto level_words = words("IDEA OF", "HYPOTHESIS OF", "CONCLUSION OF", "THEORY OF", "LAW OF");
// Indexed by trajectory number, so a name is needed for every value below trajectory_count.
constexpr auto trajectory_names =
    words("Random", "Straight", "Arcing", "Orbital", "Wavy", "Homing", "Juggling", "Rebound");

std::string level_tag(int level) {
    return fmt::format("[Lv.{}]", level);
}

// Melee returns first because it has no use for a trajectory. A missing trajectory reads
// "Unknown", but one out of range gives an empty line, which also keeps the name lookup in bounds.
// A style that is neither melee nor projectile, with trajectory 5, reads "> Basic Style:
// Melee/Homing Proj."
std::string style_line(std::string_view attack, attack_style style, std::optional<int> trajectory) {
    if (style == attack_style::melee) return fmt::format("> {} Style: Melee", attack);
    if (trajectory && (*trajectory < 0 || *trajectory >= trajectory_count)) return {};
    return fmt::format("> {} Style: {}{} Proj.", attack, style == attack_style::projectile ? "" : "Melee/",
                       trajectory ? trajectory_names[static_cast<std::size_t>(*trajectory)] : "Unknown");
}

std::vector<std::string> style_lines(item_kind kind, std::optional<int> basic, std::optional<int> charged) {
    if (apparel_of(kind)) return {};
    const item_kind_row& row = row_of(kind);
    return {style_line("Basic", row.basic, basic), style_line("Charged", row.charged, charged)};
}

// The value is raised to 1 before it is rounded, so a whole 0.3 reads "1", while a decimal 0.3 has
// no such floor and reads "0.30".
std::string number_text(double value, bool whole) {
    return whole ? std::to_string(rt::round_to_int(std::max(value, 1.0))) : fmt::format("{:.2f}", value);
}

std::string modifier_line(const modifier_wording& wording, std::string_view amount,
                          std::string_view degrees) {
    std::string line = fmt::format("- {} +{}{}", wording.label, amount, wording.unit);
    if (wording.spread) line += fmt::format(" ({} deg sep)", degrees);
    return line;
}

std::string modifier_text(const modifier_wording& wording, double potency, const item_record& item) {
    return modifier_line(wording, number_text(wording.scale * potency, wording.form == number_form::whole),
                         wording.spread ? rt::to_text(item.*wording.spread) : "");
}

// A decimal_on_card form counts as whole here, though modifier_text prints it with decimals. XP
// Gain at tier 3 spans potencies 0.25 to 0.5 at scale 40, so it reads "- XP Gain +10 to +20 %".
std::string modifier_range_text(const modifier_row* row, int tier) {
    if (!row) return "- Unknown Modifier +??? to +???";
    const auto bound = [row](double potency) {
        return number_text(row->wording.scale * potency, row->wording.form != number_form::decimal);
    };
    return modifier_line(row->wording, bound(least_kept_potency(tier)) + " to +" + bound(potency_limit(tier)),
                         "???");
}

std::string primary_range_text(std::optional<attribute> primary, int level) {
    return fmt::format("| {} +{} to +{}", primary ? attribute_text(*primary) : "Unknown Attribute (??\?)",
                       level, level + primary_bonus_span);
}

} // namespace

std::string stars_text(double stars) {
    return fmt::format("|{}", rt::floor_to_int(stars));
}

// A level outside the named range, negative ones included, reads as the last word.
std::string_view level_word(int concept_level) {
    const bool named = concept_level >= 0 && concept_level < top_concept_level;
    return named ? level_words[static_cast<std::size_t>(concept_level)] : level_words.back();
}

std::string item_title(item_kind kind, const records& all) {
    const std::string_view title = look_of(kind, all.stats).title;
    const auto family = concept_of(kind);
    return family ? fmt::format("{} {}", level_word(all.concepts.level[*family]), title) : std::string(title);
}

// "Swords " has 7 characters, so 19 dashes fill it up to 26. A longer name is not cut but pushes
// the tag to the right.
std::string padded_item_name(item_kind kind, const item_record& item, const stats_record& stats) {
    return fmt::format("{:-<{}} {}", std::string(look_of(kind, stats).name) + ' ', padded_name_length,
                       level_tag(item.item_qualitylevel));
}

std::string short_item_name(item_kind kind, const item_record& item, const stats_record& stats) {
    return fmt::format("{} {}", look_of(kind, stats).name, level_tag(item.item_qualitylevel));
}

item_lines describe_item(item_kind kind, const item_record& item) {
    item_lines lines{.primary =
                         fmt::format("| {} +{}", attribute_text(item.item_stattype), primary_bonus(item)),
                     .styles = style_lines(kind, item.item_basictraj, item.item_chargedtraj),
                     .modifiers = {},
                     .value = stars_text(item.item_salvagevalue)};
    const int shown = std::min(modifiers_of_tier(item.item_qualitytier), item.modifier_count());
    // std::cmp_less keeps a negative limit, such as -2 for tier 0, from turning into a huge
    // unsigned number.
    for (std::size_t place = 0; std::cmp_less(place, shown); ++place) {
        const modifier_row* row = find_modifier(kind, item.item_modtype[place], item);
        // An unknown type ends the list, so the modifiers after it are not shown either.
        if (!row) break;
        lines.modifiers.push_back(modifier_text(row->wording, item.item_modpotency[place], item));
    }
    return lines;
}

std::string fusion_title_text(const fusion_picks& picks) {
    return level_tag(picks.result_level());
}

item_lines describe_fusion(const fusion_picks& picks) {
    const int tier = picks.result_tier();
    item_lines lines{.primary = primary_range_text(picks.fusion_primary, picks.result_level()),
                     .styles = style_lines(picks.kind, picks.fusion_basic, picks.fusion_charged),
                     .modifiers = {},
                     .value = stars_text(picks.cost())};
    // A place with no kept modifier still gets its "Unknown Modifier" line, so the number of lines
    // follows from the tier alone.
    for (int place = 0; place < modifiers_of_tier(tier); ++place)
        lines.modifiers.push_back(modifier_range_text(picks.kept_modifier(place), tier));
    return lines;
}

} // namespace nilo
