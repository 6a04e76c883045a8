/*
 * Paints a save slot's card as layers: the standing dreamer, the concept icons, the bars, the
 * texts and the spell tablets, with a plaque on top for a nightmare game. draw_slot_card binds the
 * canvas, the slot's stats and the card's offset into a card_painter for the length of the call.
 * The painter's methods take first-card positions and add the offset themselves, so a caller that
 * added it too would shift the picture twice.
 */
#include "game/frontend/slot_card.h"

#include "game/core/capitals.h"
#include "game/frontend/slot_summary.h"
#include "game/frontend/title_view.h"
#include "game/presentation/outlined_text.h"
#include "game/shell/dreamer_summary.h"
#include "ids/art_interface.h"
#include "ids/art_pickups.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "runtime/numbers.h"

#include <fmt/format.h>

// Positions are those on the first card.
namespace nilo {
namespace {

constexpr rt::vec2 figure_at{56, 118}, heading_at{90, 50}, holder_at{90, 76}, initial_at{100, 78};
constexpr rt::vec2 bar_label_at = holder_at + rt::vec2{4, 1};
constexpr rt::vec2 lives_end{440, 78}, stars_end{440, 95}, play_time_end{548, 90}, difficulty_end{640, 93};
// The twelve icons fill two rows, at y 130 and 130 + 26 = 156; everything_at has y 143, halfway
// between them.
constexpr rt::vec2 first_icon_at{102, 130}, everything_at{268, 143}, first_tablet_at{306, 143};
constexpr double icon_pitch = 26, tablet_pitch = 34, star_lead = 17;

constexpr int icons_per_row = 6;
// The order decides the place alone: tiers are looked up by kind, so moving an entry moves its
// icon and keeps its tier right.
constexpr concept_kind icon_order[] = {concept_kind::emptiness,  concept_kind::light, concept_kind::swords,
                                       concept_kind::wind,       concept_kind::ice,   concept_kind::darkness,
                                       concept_kind::dimensions, concept_kind::fire,  concept_kind::cats,
                                       concept_kind::water,      concept_kind::earth, concept_kind::chaos};

std::string play_time_text(const stats_record& stats) {
    if (stats.slot_is_empty()) return "_:__";
    return rt::time_text(stats.player_playtime);
}

// Holds references, so it must not outlive the canvas and the stats it was made from.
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
        draw_standing_dreamer(target, stats, figure_at + shift, clock, {.dozing = !awake});
    }

    void concepts(const by_enum<item_kind, int>& tier) const {
        for (int place = 0; const concept_kind family : icon_order) {
            // Column and row of the place: place 7 gives {1, 1}, and so the position {102 + 26,
            // 130 + 26} = {128, 156}.
            const rt::vec2 cell{rt::mod(place, icons_per_row), rt::div(place, icons_per_row)};
            // The tier doubles as the frame number of the icon's sprite.
            sprite(concept_icon(family), tier[item_kind_of(family)], first_icon_at + cell * icon_pitch);
            ++place;
        }
        sprite(concept_icon(concept_kind::everything), tier[item_kind::everything], everything_at);
    }

    void bars() const { draw_small_bars(target, stats, holder_at + shift); }

    void texts() const {
        using enum rt::align;
        // An empty name is fine here: substr(0, 1) of an empty string is empty and does not throw.
        const std::string initial = in_capitals(stats.player_name.substr(0, 1));
        label(initial_at, initial, centre);
        // Rounded up, so that a remainder of 0.2 reads as 1 and not as 0.
        label(bar_label_at + small_health_bar.offset, "HP " + rt::to_text(std::ceil(stats.player_currenthp)),
              left, small_health_bar.colour);
        label(bar_label_at + small_mana_bar.offset, "MP " + rt::to_text(std::ceil(stats.player_currentmp)),
              left, small_mana_bar.colour);

        // Rounded down, so that 9.7 stars read as 9. The string is kept because its width places
        // the icon below.
        const std::string stars = rt::to_text(std::floor(stats.player_stars));
        label(lives_end, fmt::format("{}x", stats.player_lives), right);
        label(stars_end, stars, right);
        // The number is right-aligned and grows leftwards, so the icon must move with it: a text
        // 30 wide puts it at 440 - (30 + 17) = 393. The measuring font has to be the one that
        // label uses by default.
        sprite(spr::ui_gui_player_stars, 0,
               stars_end - rt::vec2{target.text_width(stars, fnt::small_1x) + star_lead, 0});
        label(play_time_end, play_time_text(stats), right);
        label(difficulty_end, rt::to_text(stats.difficulty_tracked), right);
        label(heading_at, fmt::format("Level {}: {}", stats.player_level, stats.player_name), left,
              palette::dream_blue, fnt::large_1x);
    }

    void tablets() const {
        // Tablet 0 shows frame 1, and the third stands at 306 + 2 * 34 = 374. A maximum of zero
        // draws none.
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
