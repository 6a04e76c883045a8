/*
 * Passes button presses on to the vault, and paints the grid, the sheet beside it and the hint
 * from what the vault holds at that moment. The page keeps no selection of its own: the cursor and
 * the fusion picks live in vault_, and the flag that opens the second card lives in the play
 * input. Whether there are picks decides the title, the sheet and what b does. The sheet's lines
 * are laid out before the second card, because the x at which they start tells that card how far
 * left it has to move.
 */
#include "game/menu/vault/vault_page.h"

#include "game/input/play_input.h"
#include "game/menu/furniture.h"
#include "game/menu/menu_text.h"
#include "game/menu/vault/item_prompts.h"
#include "game/menu/vault/vault_tips.h"
#include "game/presentation/outlined_text.h"
#include "game/progression/item_card.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"
#include "ids/sounds.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

constexpr rt::vec2 stock_at{195, 431};
constexpr rt::vec2 cursor_offset{-31, -31};
constexpr rt::vec2 badge_offset{-5, 4};
constexpr double faint = 0.4; ///< An item that can't be picked yet, or one that is about to be.

// The sheet beside the grid.
constexpr rt::vec2 hovered_card_top{481, 191};
constexpr rt::vec2 primary_at{346, 229};
constexpr double sheet_right = 638;
constexpr rt::vec2 value_at{577, 400};
constexpr rt::vec2 button_at{373, 401};
constexpr rt::vec2 second_card_top{205, 191};
constexpr double second_card_gap = 2;

// The fusion box and the forecast's level share a row, and are centred together.
constexpr rt::vec2 fusion_row{474, 194};
constexpr double fusion_box_width = 151, fusion_title_y = 204;
constexpr rt::vec2 first_place{15, 15};
// Places 0, 1 and 2 are centred 15, 71 and 127 from the box's left edge.
constexpr double place_pitch = 56;

// Looked up by sorting_mark in hint(), so the entries must stay in the order of that enum.
constexpr by_enum<sorting_mark, std::string_view> confirm_endings{
    words(" TO EQUIP)", " TO EQUIP)", " TO FUSE)", " TO SELL)")};

/// Returns the x at which they start.
double draw_sheet_lines(const card_pen& pen, const item_lines& lines) {
    // The pen may move the start away from primary_at to fit the lines, so callers must use the x
    // returned here and not the constant.
    const rt::vec2 start = pen.fitted(primary_at, lines, sheet_right);
    pen.write_lines(start, lines);
    pen.write_up_to(value_at, lines.value);
    return start.x;
}

} // namespace

// Whatever isn't a, y or b goes to move_cursor, which expects a direction.
page_change vault_page::press(button which) {
    switch (which) {
    case button::a: vault_.confirm(); break;
    case button::y: vault_.cycle_mark(); break;
    case button::b: return back();
    default: vault_.move_cursor(which);
    }
    return stay_on_page{};
}

// Takes two presses to leave during a fusion: the first drops the picks and stays, the next one
// goes to the status page.
page_change vault_page::back() {
    menu_.play(snd::ms_gui_clickoff);
    if (vault_.picks()) {
        vault_.drop_picks();
        return stay_on_page{};
    }
    // The flag belongs to the input and would outlast this page, so it is cleared on the way out.
    // Dropping the picks leaves it as it is.
    menu_.input().menu_showitem = false;
    return to_status{};
}

hint_line vault_page::hint() const {
    if (const item_record* item = vault_.hovered()) {
        // While picks are held, confirm() only picks, so the item's own mark has no say in the
        // hint.
        const sorting_mark purpose = vault_.picks() ? sorting_mark::fusion : item->item_sortingmark;
        return item_hint(menu_.data(), vault_.kind(), confirm_endings[purpose], action::selectjump);
    }
    const bool cancels = vault_.picks() || (concept_of(vault_.kind()) && vault_.equipped());
    return empty_hint("VAULT SLOT", cancels ? " TO CANCEL)" : " TO EXIT)", action::canceldash);
}

void vault_page::draw(rt::canvas& target) const {
    draw_popup(target, vault_.picks() ? "ITEM FUSION" : in_capitals(name_of(vault_.kind())) + " VAULT");
    target.sprite(spr::ao_gui_items_vault, 0, page_origin);
    draw_grid(target);

    // Picks are tested first, since draw_fusion deals with a hovered item itself, as the possible
    // next pick.
    if (vault_.picks())
        draw_fusion(target, *vault_.picks());
    else if (vault_.hovered())
        draw_hovered(target, *vault_.hovered());
    else
        draw_vault_tips(target, menu_);
}

void vault_page::draw_grid(rt::canvas& target) const {
    const int tablets = menu_.data().stats.player_maxspell;
    for (int cell = 0; cell < vault_.filled_cells(); ++cell) {
        const item_record& item = vault_.item_in(cell);
        // Only a fusion fades items, and only those whose tier needs more tablets than the player
        // has; exactly enough leaves the item opaque.
        const bool out_of_reach = vault_.picks() && tablets < fusion_tablets(item.item_qualitytier);
        const double opacity = out_of_reach ? faint : 1;
        icon_of(item).draw(target, vault::centre_of(cell), opacity);
        if (!item.item_viewed)
            draw_text_outlined(target, vault::centre_of(cell) + badge_offset, "NEW", rt::white, opacity,
                               {.font = fnt::small_1x, .align = rt::align::left});
    }
    // Drawn after the icons so that it lies over them, and on an empty cell too.
    target.sprite(spr::ao_gui_items_cursor, 0, vault::centre_of(vault_.cursor()) + cursor_offset);
    // Picks are not in the grid and so are not counted. With 12 cells filled this reads "12 / 36".
    write_plain(target, stock_at,
                std::to_string(vault_.filled_cells()) + " / " + std::to_string(vault::cell_count), ink::label,
                rt::align::centre);
}

void vault_page::draw_hovered(rt::canvas& target, const item_record& item) const {
    const item_card card{icon_of(item), short_item_name(vault_.kind(), item, menu_.data().stats),
                         describe_item(vault_.kind(), item)};
    card.draw_heading(target, hovered_card_top);
    const double lines_left = draw_sheet_lines({target, item.item_qualitytier}, card.lines);
    draw_second_card(target, *vault_.equipped(), compare_button, lines_left);
}

void vault_page::draw_fusion(rt::canvas& target, const fusion_picks& picks) const {
    const item_record* hovered = vault_.hovered();
    // Title, tier and lines foretell the fusion as if the hovered item were already picked; the
    // solid icons below show only the real picks.
    const fusion_picks forecast = hovered ? picks.with(*hovered) : picks;
    const std::string title = fusion_title_text(forecast);
    // Half the width of box and title together. A title 60 wide gives floor(211 / 2) = 105, so the
    // box starts at x 369 and the title is written up to 579, either side of 474.
    const double reach = std::floor((fusion_box_width + target.text_width(title, fnt::small_1x)) / 2);
    const rt::vec2 box = fusion_row - rt::vec2{reach, 0};
    const auto centre_of = [box](int place) { return box + first_place + rt::vec2{place_pitch * place, 0}; };

    target.sprite(spr::ao_gui_items_fusion, 0, box);
    for (int place = 0; place < picks.count; ++place) {
        item_icon icon = icon_of(vault_.picked(place));
        // Changes only this local icon: a pick shows the fusion mark whatever mark its record
        // carries.
        icon.mark = sorting_mark::fusion;
        icon.draw(target, centre_of(place));
    }
    const card_pen pen{target, forecast.result_tier()};
    pen.write_up_to({fusion_row.x + reach, fusion_title_y}, title);
    const double lines_left = draw_sheet_lines(pen, describe_fusion(forecast));

    // On an empty cell there is no next pick to open a card for or to show faintly in the next
    // place.
    if (!hovered) return;
    draw_second_card(target, *hovered, show_button, lines_left);
    icon_of(*hovered).draw(target, centre_of(picks.count), faint);
}

void vault_page::draw_second_card(rt::canvas& target, const item_record& item, const card_button& opener,
                                  double lines_left) const {
    const bool shown = menu_.input().menu_showitem;
    if (shown) {
        const item_card card = item_card::of(vault_.kind(), item, menu_.data().stats);
        // How far the card would reach into the lines, gap included. A right edge at 350 with
        // lines from 346 gives 350 + 2 - 346 = 6, so the card moves 6 to the left; a negative
        // result leaves it where it is.
        const double overlap = card.area(target, second_card_top).right + second_card_gap - lines_left;
        card.draw_boxed(target, second_card_top - rt::vec2{std::max(overlap, 0.0), 0});
    }
    (shown ? hide_button : opener).draw(target, menu_, button_at, item.item_qualitytier);
}

item_icon vault_page::icon_of(const item_record& item) const {
    return item_icon::of(vault_.kind(), item, menu_.data().stats);
}

} // namespace nilo
