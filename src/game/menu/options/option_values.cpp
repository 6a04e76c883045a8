/*
 * Reads and steps the numeric settings. `setting_of` finds the number behind an `option_value`,
 * and `measure_of` finds the step, lower limit and name that it shares with others of its sort. A
 * caller asks `can_step` before `step_value`, because stepping by itself bounds only the
 * fractions. Steps to the pad's scale or margins end by laying out the touch pad again.
 */
#include "game/menu/options/option_values.h"

#include "game/core/records.h"
#include "game/input/touch_pad.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

/// What values of one sort share.
struct measure {
    std::string_view quantity;
    double step;
    double lowest; ///< A value is lowered only while it is above this.
    bool fraction; ///< It is held between 0 and 1; the others are bounded by the window.
};
constexpr measure size{"SIZE", 0.1, 1, false};
constexpr measure space{"SPACE", pad_margin_step, 0, false};
constexpr measure alpha{"ALPHA", 0.1, 0, true};
// A step is five percent.
constexpr measure volume{"VOLUME", 0.05, 0, true};

std::optional<pad_margin> margin_of(option_value which) {
    // Counts from `pad_top`, so the four margins must stay together and in the order of
    // `pad_margin`: `pad_left` gives 2 - 1 = 1. The other settings fall outside that range and
    // give nothing.
    return from_index<pad_margin>(index_of(which) - index_of(option_value::pad_top));
}

// Returns one of the four constants themselves, not a copy, so that `value_text` can recognise a
// volume by address.
const measure& measure_of(option_value which) {
    if (margin_of(which)) return space;
    if (which == option_value::pad_scale) return size;
    return which == option_value::pad_alpha ? alpha : volume;
}

// A template so that one switch serves both uses: constant records give a reference for reading,
// others one that can be changed.
template <class Records>
auto& setting_of(Records& all, option_value which) {
    switch (which) {
    case option_value::pad_scale: return all.window.win_scale;
    case option_value::pad_top: return all.window.win_top;
    case option_value::pad_left: return all.window.win_left;
    case option_value::pad_right: return all.window.win_right;
    case option_value::pad_bottom: return all.window.win_bottom;
    case option_value::pad_alpha: return all.window.win_alpha;
    case option_value::music: return all.volume.vol_bm;
    case option_value::effects: return all.volume.vol_se;
    case option_value::menu_sounds: return all.volume.vol_ms;
    case option_value::touch_sounds: break;
    }
    return all.volume.vol_ts;
}

} // namespace

std::string value_text(const records& all, option_value which) {
    if (&measure_of(which) == &volume) return fmt::format("{}%", percent_of(all, which));
    const double value = setting_of(all, which);
    return margin_of(which) ? rt::to_text(value) : fmt::format("{:.1f}x", value);
}

std::string_view quantity_of(option_value which) {
    return measure_of(which).quantity;
}

int percent_of(const records& all, option_value which) {
    // Rounded, since repeated steps of 0.05 are not exact: a volume a hair under 0.35 still reads
    // 35.
    return rt::round_to_int(100 * setting_of(all, which));
}

bool can_step(const records& all, option_value which, button way) {
    const double value = setting_of(all, which);
    // A value closer to its limit than one step may still be lowered. For a fraction, `step_value`
    // then stops it at 0.
    if (way == button::left) return value > measure_of(which).lowest;
    if (const std::optional<pad_margin> margin = margin_of(which)) return pad_margin_can_grow(all, *margin);
    // The pad's scale and margins have no fixed upper limit here; whether they can grow depends on
    // the pad's present layout. Fractions stop at 1.
    return which == option_value::pad_scale ? pad_scale_can_grow(all) : value < 1;
}

void step_value(records& all, option_value which, button way) {
    const measure& sort = measure_of(which);
    double& value = setting_of(all, which);
    value += way == button::right ? sort.step : -sort.step;
    if (sort.fraction) {
        // From 0.98, a volume step to the right gives 1 and not 1.03. Alpha does not go on to the
        // layout below.
        value = std::clamp(value, 0.0, 1.0);
        return;
    }
    if (which == option_value::pad_scale) {
        // In whole tenths, as the fitted scale is: forty steps of a tenth would otherwise carry it past 1.
        value = sort.step * std::round(value / sort.step);
        // A larger pad leaves less room around it, so the margins are drawn in before the layout
        // is made. A smaller one needs no such step.
        if (way == button::right) pull_in_pad_margins(all);
    }
    lay_out_touch_pad(all);
}

} // namespace nilo
