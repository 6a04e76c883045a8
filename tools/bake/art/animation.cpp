/*
 * Turns animations into still attributes by working out the value that each one has at a given
 * progress. The key values and key times of an animation pick the two neighbours of that moment,
 * and `blend` mixes them number by number after splitting each into a text pattern and its
 * numbers. The result is written to the element as a transform, a style declaration or a plain
 * attribute, and the animation node is removed. Animations are applied in the order of the
 * children, so a later one sees what an earlier one wrote.
 */
#include "bake/art/animation.h"

#include "bake/error.h"
#include "bake/text.h"
#include "bake/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

/// A frame that falls on a key time written to three decimals counts as having reached it.
constexpr double key_tolerance = 1e-3;

/// Attributes that a style sheet may set too; an animation outranks it.
constexpr std::array<std::string_view, 13> style_properties{
    "fill",         "fill-opacity",      "stroke",          "stroke-opacity", "stroke-width",
    "opacity",      "display",           "color",           "visibility",     "stop-color",
    "stop-opacity", "stroke-dashoffset", "stroke-dasharray"};

/// A value taken apart: "M0 4L2 6" is the pattern "M{} {}L{} {}" and four numbers.
struct numeric_value {
    // Holds one placeholder for each entry of `numbers`, in the same order; `put_together` relies
    // on that.
    std::string pattern;
    std::vector<double> numbers;
};

bool is_colour(std::string_view text) {
    return text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

// Short and long forms get the same pattern, so they blend with each other. "#f80" has one digit
// per channel, which is doubled to ff, 88 and 00 and gives 255, 136 and 0; "#ff8000" has two and
// gives 255, 128 and 0.
numeric_value colour_channels(std::string_view text) {
    numeric_value value{"rgb({:.0f},{:.0f},{:.0f})"};
    const std::size_t digits = (text.size() - 1) / 3;
    for (std::size_t at = 1; at < text.size(); at += digits)
        value.numbers.push_back(std::stoi(std::string{text[at], text[at + digits - 1]}, nullptr, 16));
    return value;
}

numeric_value take_apart(std::string_view text) {
    if (is_colour(text)) return colour_channels(text);
    numeric_value value;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        double number = 0;
        const auto read = std::from_chars(at, end, number);
        // `from_chars` also reads words such as "inf" and "nan" as numbers; the check for finite
        // ones leaves them in the pattern as text.
        if (read.ec == std::errc{} && std::isfinite(number)) {
            // Whole numbers must stay whole: the flags of an arc are single digits.
            value.pattern += value.pattern.ends_with('}') ? " {:.7g}" : "{:.7g}";
            value.numbers.push_back(number);
            at = read.ptr;
        } else {
            // Blanks and commas are dropped, so that "0,4" and "0 4" have the same pattern.
            if (*at != ',' && blanks.find(*at) == std::string_view::npos) value.pattern += *at;
            ++at;
        }
    }
    return value;
}

std::string put_together(const numeric_value& value) {
    std::string text;
    std::string_view rest = value.pattern;
    for (const double number : value.numbers) {
        // Each round takes the pattern up to and including the next placeholder, so that `format`
        // sees one piece with one argument. What follows the last number is appended at the end.
        const std::size_t end = rest.find('}') + 1;
        text += fmt::format(fmt::runtime(rest.substr(0, end)), number);
        rest.remove_prefix(end);
    }
    return text.append(rest);
}

// Mixes two values of the same pattern: a quarter of the way from "M0 0L4 0" to "M0 2L8 0" is "M0
// 0.5L5 0". Other pairs switch from one to the other at the halfway point, except for paths, which
// throw. A '#' left in the pattern marks a reference, so "url(#a1)" and "url(#a2)" switch too,
// although their patterns agree.
std::string blend(const std::string& from, const std::string& to, double amount, std::string_view attribute) {
    numeric_value value = take_apart(from);
    const numeric_value target = take_apart(to);
    const bool alike = value.pattern == target.pattern;
    if (!alike && attribute == "d")
        throw error(fmt::format("the paths \"{}\" and \"{}\" don't have the same commands", from, to));
    // Words and references have nothing in between.
    if (!alike || value.numbers.empty() || value.pattern.find('#') != std::string::npos)
        return amount < 0.5 ? from : to;
    for (std::size_t i = 0; i < value.numbers.size(); ++i)
        value.numbers[i] = std::lerp(value.numbers[i], target.numbers[i], amount);
    return put_together(value);
}

/// Spells out the arguments that a transform may omit, so that "2" blends with "2 1".
std::string in_full(const std::string& arguments, std::string_view type) {
    // "2" becomes "2 2" for a scale, "5" becomes "5 0" for a translation and "90" becomes "90 0 0"
    // for a rotation.
    std::vector<double> numbers = take_apart(arguments).numbers;
    if (numbers.size() == 1 && type == "scale") numbers.push_back(numbers[0]);
    if (numbers.size() == 1 && type == "translate") numbers.resize(2);
    if (numbers.size() == 1 && type == "rotate") numbers.resize(3);
    return fmt::format("{}", fmt::join(numbers, " "));
}

// A pair of `from` and `to` wins over `values`; either one alone is ignored.
std::vector<std::string> key_values(pugi::xml_node animation) {
    if (animation.attribute("from") && animation.attribute("to"))
        return {animation.attribute("from").value(), animation.attribute("to").value()};
    std::vector<std::string> values = split(value_of(animation, "values"), ";");
    if (values.empty()) throw error("an animation has no values");
    return values;
}

std::vector<double> key_times(pugi::xml_node animation, std::size_t count, bool discrete) {
    std::vector<double> times;
    for (const std::string& time : split(value_of(animation, "keyTimes"), ";"))
        times.push_back(to_number(time));
    if (times.empty()) {
        // Without key times, four values fall on 0, 1/3, 2/3 and 1 when blended, but on 0, 1/4,
        // 1/2 and 3/4 when discrete, where the last one needs a span of its own too. A single
        // value counts as one span, which avoids dividing by zero.
        const auto spans = static_cast<double>(discrete || count == 1 ? count : count - 1);
        for (std::size_t i = 0; i < count; ++i) times.push_back(static_cast<double>(i) / spans);
    }
    // Equal neighbours are allowed and make a jump. The last time may lie below 1, and then the
    // last value holds from there on.
    if (times.size() != count || times.front() != 0 || !std::ranges::is_sorted(times))
        throw error(fmt::format("keyTimes \"{}\" must rise from 0, one for each of the {} values",
                                value_of(animation, "keyTimes"), count));
    return times;
}

std::string sample(pugi::xml_node animation, const std::vector<std::string>& values, double progress) {
    const bool discrete = value_of(animation, "calcMode") == "discrete";
    const std::vector<double> times = key_times(animation, values.size(), discrete);
    // Finds the last key that has been reached. Its successor lies strictly later, so the division
    // below can't be by zero, even among equal times.
    const std::size_t key = std::ranges::upper_bound(times, progress + key_tolerance) - times.begin() - 1;
    if (discrete || key + 1 == values.size()) return values[key];
    // The tolerance can pick a key slightly ahead of `progress`: 2/3 counts as having reached
    // 0.667, which would make the amount negative without the lower bound.
    const double amount = std::max(0.0, (progress - times[key]) / (times[key + 1] - times[key]));
    return blend(values[key], values[key + 1], amount, value_of(animation, "attributeName"));
}

void freeze_transform(pugi::xml_node element, pugi::xml_node animation, double progress) {
    const char* const attribute = animation.attribute("attributeName").as_string("transform");
    const std::string_view type = animation.attribute("type").as_string("translate");
    std::vector<std::string> values = key_values(animation);
    for (std::string& value : values) value = in_full(value, type);
    // A sum keeps the transform that the element already has and puts the animated one behind it;
    // otherwise the old one is replaced.
    const std::string_view base =
        value_of(animation, "additive") == "sum" ? value_of(element, attribute) : "";
    const std::string transform = fmt::format("{} {}({})", base, type, sample(animation, values, progress));
    set_attribute(element, attribute, std::string(trim(transform)));
}

void freeze_attribute(pugi::xml_node element, pugi::xml_node animation, double progress) {
    const char* const attribute = animation.attribute("attributeName").value();
    if (*attribute == '\0') throw error("an animation has no attributeName");
    const std::string value = sample(animation, key_values(animation), progress);
    if (std::ranges::find(style_properties, attribute) == style_properties.end())
        return set_attribute(element, attribute, value);
    // The declaration goes last, since a later one overrides an earlier one for the same property
    // within a style.
    std::vector<std::string> declarations = split(value_of(element, "style"), ";");
    declarations.push_back(fmt::format("{}:{}", attribute, value));
    set_attribute(element, "style", fmt::format("{}", fmt::join(declarations, ";")));
}

} // namespace

// Handles direct children only, so nested elements need calls of their own.
void freeze_animations(pugi::xml_node element, double progress) {
    for (const pugi::xml_node child : children_of(element)) {
        if (is(child, "animateTransform"))
            freeze_transform(element, child, progress);
        else if (is(child, "animate"))
            freeze_attribute(element, child, progress);
        else
            continue;
        element.remove_child(child);
    }
}

} // namespace bake
