/*
 * Writes the middle panel of the status page for a points row or for the options row. Both start
 * with a two-line centred title and step down by line_height from there. For a points row,
 * describe() supplies two paragraphs of three lines and draw_section() lays each out under its
 * heading.
 */
#include "game/menu/status/row_panels.h"

#include "game/core/records.h"
#include "game/menu/furniture.h"
#include "game/menu/menu_text.h"

#include <fmt/format.h>

namespace nilo {
namespace {

// A section is a heading and three lines, so the 65 between the two tops has room for a
// line_height of up to 16.25.
constexpr double title_top = 215, first_section_top = 250, second_section_top = 315;

using paragraph = std::array<figured_text, 3>;

struct points_description {
    paragraph effect;
    paragraph note;
};

points_description describe(attribute which, const stats_record& stats) {
    // With a player_basehp of 10 the panel shows +3.0. The "+0.3" in the text below is written out
    // by hand, so the two have to change together.
    constexpr double health_per_piece = 0.3;
    if (which == attribute::awareness)
        return {{{{"+Each point grants"},
                  {"", "+0.3", " HP per health"},
                  {"bar piece (", fmt::format("+{:.1f}", health_per_piece * stats.player_basehp), ")."}}},
                {{{"+Awareness is your"}, {"ability to stay in"}, {"control of yourself."}}}};
    if (which == attribute::intelligence)
        return {{{{"+Each point adds ", "+0.5"}, {"concept projectile"}, {"damage."}}},
                {{{"+Intelligence is your"}, {"ability to attack"}, {"at a distance."}}}};
    // Reached by whatever is neither awareness nor intelligence, which for the callers means
    // mastery.
    return {{{{"+Each point gives"}, {"thoughts ", "+X", " stats"}, {"for ", "+1", " MP costs."}}},
            {{{"+Mastery is your"}, {"ability to materialize"}, {"your thoughts."}}}};
}

void draw_section(rt::canvas& target, double top, std::string_view heading, const paragraph& lines) {
    write_outlined(target, {middle_panel::heading_left, top}, heading, ink::heading);
    // Only the first line starts here; later ones start 14 further right, which leaves the leading
    // plus sign hanging.
    double left = middle_panel::paragraph_left;
    for (const figured_text& line : lines) {
        top += line_height;
        write_figured(target, {left, top}, line);
        left = middle_panel::continued_left;
    }
}

} // namespace

void draw_panel_title(rt::canvas& target, std::string_view upper, std::string_view lower) {
    write_outlined(target, {page_middle, title_top}, upper, ink::title, rt::align::centre);
    write_outlined(target, {page_middle, title_top + line_height}, lower, ink::title, rt::align::centre);
}

void draw_points_panel(rt::canvas& target, const records& all, attribute which) {
    // Mastery shows the result of total(), the other two show the stored points without the
    // equipment bonus.
    const int points = which == attribute::mastery ? all.total(which) : all.stats.player_attribute[which];
    const points_description text = describe(which, all.stats);
    draw_panel_title(target, in_capitals(name_of(which)), fmt::format("POINTS: {}", points));
    draw_section(target, first_section_top, "EFFECT:", text.effect);
    draw_section(target, second_section_top, "NOTE:", text.note);
}

void draw_options_panel(rt::canvas& target) {
    draw_panel_title(target, "OPTIONS", "MENU");
    double top = first_section_top;
    write_outlined(target, {middle_panel::heading_left, top}, "ADJUST:", ink::heading);
    for (const std::string_view line :
         {"+Gameplay Settings", "+Window Interface", "+Keyboard Controls", "+Sound Preferences"}) {
        // Stepping before writing puts the first line below the heading and not on it.
        top += line_height;
        write_outlined(target, {middle_panel::paragraph_left, top}, line);
    }
}

} // namespace nilo
