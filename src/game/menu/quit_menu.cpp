/*
 * Keeps a choice in a ring of three and draws it as three cards side by side. turn() sets the
 * choice and remembers its direction; hint() and draw() only read the two.
 */
#include "game/menu/quit_menu.h"

#include "game/menu/furniture.h"
#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "ids/art_menu.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

struct card {
    double middle;
    std::string_view note;
};

// In the order of quit_choice. Reboot lies left of cancel and wake_up right of it, so a turn from
// cancel moves towards the card on that side. Cards are 160 wide and 184 apart, which leaves gaps
// of 24.
constexpr by_enum<quit_choice, card> cards{{{
    {page_middle, "Keep on dreaming."},
    {page_middle + 184, "Leave this dream."},
    {page_middle - 184, "Back to the title."},
}}};

// A card about its middle, on which everything is centred.
constexpr rt::rect card_area{-80, 200, 80, 400};
constexpr double picture_y = 270, name_y = 336, note_y = 366;
constexpr rt::rect all_cards{72, 200, 608, 400};
constexpr double unchosen_alpha = 0.55;

} // namespace

void quit_menu::turn(button way) {
    turned_left_ = way == button::left;
    choice_ = cycled(choice_, turned_left_ ? -1 : 1);
}

hint_line quit_menu::hint() const {
    const std::string name(name_of(choice_));
    if (choice_ == quit_choice::cancel) return {name, "- CLOSES THE QUIT MENU (PRESS ", " TO CANCEL)"};
    if (choice_ == quit_choice::wake_up) return {name, "- TRY WAKING UP (PRESS ", " TO TRY)"};
    // The ending follows the last turn: one left from cancel reads TO REBOOT, two rights read TO
    // QUIT, and both stand on the same choice.
    return {name, "- RESTARTS THE PROGRAM (PRESS ", turned_left_ ? " TO REBOOT)" : " TO QUIT)"};
}

void quit_menu::draw(rt::canvas& target, const menu_context& menu) const {
    draw_popup(target, "QUIT MENU");
    target.sprite(spr::ao_gui_popup_clouds, 0, page_origin);
    for (const quit_choice each : every<quit_choice>) {
        const auto [middle, note] = cards[each];
        const bool chosen = each == choice_;
        // card_area is relative to the middle in x only; its y values are already those of the
        // page.
        const rt::rect area = card_area.moved({middle, 0});
        draw_plate(target, chosen ? plate::chosen : plate::raised, area);
        if (chosen) draw_cursor(target, area, menu.prompt_clock());
        target.sprite(spr::ao_gui_quit_choice, index_of(each), {middle, picture_y},
                      {.alpha = chosen ? 1 : unchosen_alpha});
        write_large(target, {middle, name_y}, name_of(each), chosen ? ink::chosen : ink::body,
                    rt::align::centre);
        write_plain(target, {middle, note_y}, note, ink::label, rt::align::centre);
    }
    draw_side_arrows(target, all_cards, menu.prompt_clock());
}

} // namespace nilo
