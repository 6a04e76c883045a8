/*
 * Draws the middle panel for the slot under the cursor, and words the hint that goes with it. A
 * slot is either a concept or a piece of apparel; each has its own drawing function, which returns
 * the height at which the Show button belongs. draw_slot_panel then lays that button, or the
 * equipped item's card with its Hide button, over the result. Whether a slot counts as filled is
 * asked of different records: the concept text goes by the equipment tier, the apparel text by the
 * upgrade, and the button by the item list.
 */
#include "game/menu/vault/slot_panel.h"

#include "game/attacks/concept_growth.h"
#include "game/input/play_input.h"
#include "game/menu/furniture.h"
#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "game/menu/status/row_panels.h"
#include "game/menu/status/status_grid.h"
#include "game/menu/vault/concept_damage.h"
#include "game/menu/vault/item_prompts.h"
#include "game/menu/vault/slot_words.h"
#include "game/progression/item_card.h"
#include "game/progression/item_kinds.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <span>

namespace nilo {
namespace {

using namespace middle_panel;

constexpr double heading_y = 250, body_y = 265, right_limit = 441;
constexpr rt::vec2 card_top{344, 200};
constexpr double hide_button_gap = 5;

/// Later lines are indented as far as the panel allows. Returns the top of the next row.
double write_paragraph(rt::canvas& target, rt::vec2 at, const paragraph& lines) {
    double indent = continued_left;
    for (const std::string_view line : std::span(lines).subspan(1))
        indent = std::min(indent, right_limit - target.text_width(line, fnt::small_1x));
    for (const std::string_view line : lines) {
        // The first empty line ends the paragraph, so a blank in the middle would hide what
        // follows it.
        if (line.empty()) break;
        write_outlined(target, at, line);
        at = {indent, at.y + line_height};
    }
    // Already one line below the last one written, so the caller can go straight on from here.
    return at.y;
}

/// Returns the top of the Show button.
double draw_concept_info(rt::canvas& target, const menu_context& menu, concept_kind family) {
    constexpr rt::vec2 exp_heading_at{349, heading_y}, exp_bar_at{352, 262};
    constexpr rt::vec2 element_at{274, 285}, world_at{343, 285}, quote_at{heading_left, 302};
    constexpr double source_right = 407, source_height = 17;

    const records& all = menu.data();
    const item_kind kind = item_kind_of(family);
    // An unowned concept is shown at level 0 with no experience, whatever its records hold, and
    // the title, damage and quotation below follow the same flag.
    const bool owned = all.equipment.tier[kind] > 0;
    const int level = owned ? all.concepts.level[family] : 0;
    const double experience = owned ? all.concepts.exp[family] : 0;

    draw_panel_title(target, owned ? level_word(level) : "CONCEPT",
                     std::string(owned ? look_of(kind, all.stats).title : "SLOT") + " [+" +
                         std::to_string(level) + "]");
    write_outlined(target, {heading_left, heading_y}, "DAMAGE:", ink::heading);
    write_outlined(target, {paragraph_left, body_y}, owned ? concept_damage_text(all, family) : "0 - 0");
    write_outlined(target, exp_heading_at, "EXP:", ink::heading);
    // The bar is measured against the kills needed at this level; an empty slot is measured
    // against level 0.
    draw_exp_bar(target, exp_bar_at, experience, kills_to_leave(level));
    // The family's index picks the frame, so the sprite's frames must be in the order of
    // concept_kind.
    target.sprite(spr::ao_gui_concept_element, index_of(family), element_at);
    target.sprite(family == concept_kind::emptiness ? spr::ao_gui_concept_waking
                                                    : spr::ao_gui_concept_dreaming,
                  menu.prompt_clock(), world_at);

    const quotation& quote = owned ? quotation_of(family) : empty_slot_quotation;
    // The source follows the quotation's length, and the returned button height with it: a
    // quotation of three lines puts both one line lower than one of two.
    const double source_y = write_paragraph(target, quote_at, quote.lines);
    write_outlined(target, {source_right, source_y}, quote.source, ink::body, rt::align::right);
    return source_y + source_height;
}

void draw_midair_keys(rt::canvas& target, const menu_context& menu, const apparel_words& about) {
    constexpr double text_y = 337, key_x = 285, key_y = 339, held_key_x = 290, plus_width = 29;
    // Without a held key the glyph stands at 285. With one, x runs on from the end of that key's
    // glyph, whose width varies with the device, and then past the ") +".
    double x = key_x;
    if (about.held_key) {
        write_outlined(target, {paragraph_left, text_y}, "(");
        x = draw_inline_glyph(target, menu, *about.held_key, {held_key_x, key_y});
        write_outlined(target, {x, text_y}, ") +");
        x += plus_width;
    }
    draw_inline_glyph(target, menu, about.midair_key, {x, key_y});
}

/// Returns the top of the Show button.
double draw_apparel_info(rt::canvas& target, const menu_context& menu, apparel_slot slot) {
    constexpr double midair_y = 315, advice_y = 284, button_y = 364;

    const apparel_words& about = words_of(slot);
    draw_panel_title(target, in_capitals(name_of(slot)), "EQUIPMENT");
    write_outlined(target, {heading_left, heading_y}, "BONUS:", ink::heading);
    // Only the upgrade decides between bonus and advice. The button's height is the same either
    // way.
    if (menu.data().stats.upgrade[slot]) {
        write_paragraph(target, {paragraph_left, body_y}, about.bonus);
        write_outlined(target, {heading_left, midair_y}, "WHILE MIDAIR:", ink::heading);
        draw_midair_keys(target, menu, about);
    } else {
        write_outlined(target, {paragraph_left, body_y}, "+None");
        write_outlined(target, {heading_left, advice_y}, "ADVICE:", ink::heading);
        // The slot supplies only the first line of the advice; the other two are shared by all
        // apparel.
        write_paragraph(target, {paragraph_left, advice_y + line_height},
                        {about.advice, "by exploring new", "places."});
    }
    return button_y;
}

void draw_equipped_card(rt::canvas& target, const menu_context& menu, item_kind kind,
                        const item_record& item) {
    constexpr double clearance = 3;
    const item_card card = item_card::of(kind, item, menu.data().stats);
    const rt::rect box = card.area(target, card_top);
    card.draw_boxed(target, card_top);

    // The button keeps to the card's right edge, unless a tall card brings it down beside the options
    // button: then it stands clear of that to the right.
    const rt::rect options = area_of(status_cell::options);
    rt::vec2 at{box.right - hide_button.width(menu), box.bottom + hide_button_gap};
    // The button needs 28 + 3 = 31 below its top to clear the options button. Taking the larger x
    // leaves it alone if it already stands far enough to the right.
    if (at.y + card_button_height + clearance > options.top) at.x = std::max(at.x, options.right + clearance);
    hide_button.draw(target, menu, at, item.item_qualitytier);
}

} // namespace

void draw_slot_panel(rt::canvas& target, const menu_context& menu, item_kind kind) {
    const auto family = concept_of(kind);
    // apparel_of is dereferenced unchecked, which relies on a kind that is no concept being
    // apparel.
    const double button_y = family ? draw_concept_info(target, menu, *family)
                                   : draw_apparel_info(target, menu, *apparel_of(kind));

    // With nothing equipped there is no card to bring up, so neither the card nor a button is
    // drawn, even if menu_showitem is set.
    const item_record* item = menu.data().items.equipment[kind].equipped();
    if (!item) return;
    if (menu.input().menu_showitem)
        draw_equipped_card(target, menu, kind, *item);
    else
        show_button.draw(target, menu, {heading_left, button_y}, item->item_qualitytier);
}

// The cases are tried in order: an empty slot, then a concept that is not the active one, and last
// the vault, for apparel and the active concept.
hint_line slot_hint(const menu_context& menu, item_kind kind) {
    constexpr std::string_view for_vault = " FOR VAULT)";
    const records& all = menu.data();
    const auto family = concept_of(kind);
    if (all.items.equipment[kind].empty())
        return empty_hint(family ? "CONCEPT SLOT" : "APPAREL SLOT", for_vault, action::thoughtcast);
    // The test of `family` must stay: an empty optional compares unequal to any concept, so
    // apparel would otherwise be offered "TO EQUIP".
    if (family && family != all.concepts.active_index)
        return item_hint(all, kind, " TO EQUIP)", action::selectjump);
    return item_hint(all, kind, for_vault, action::thoughtcast);
}

} // namespace nilo
