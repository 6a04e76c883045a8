/*
 * Draws the file select, the delete prompt and the difficulty screen from the state that
 * slot_menus keeps. Nothing is changed here: the cursor, the two marks and the summaries are read
 * afresh at each draw. Pictures are laid down from back to front, so the order of the calls
 * decides what covers what. Full-screen sprites share scene_corner as their origin, and whatever
 * belongs to one slot is moved down by card_pitch times its index.
 */
#include "game/frontend/slot_card.h"
#include "game/frontend/slot_menus.h"
#include "game/frontend/title_view.h"
#include "game/presentation/music_box.h"
#include "game/presentation/palette.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

namespace key = rt::key;
namespace pad = rt::pad;

// Slot 2 lies 2 * 139 = 278 below the first. The height of 137 leaves a gap of 2 between hold bars
// of neighbouring cards.
constexpr rt::vec2 card_pitch{0, 139};
constexpr double card_height = 137, hold_bar_alpha = 0.8;
constexpr rt::vec2 doomed_number_end{432, 206}, doomed_name_at{200, 236};

// The pictures have their captions beside these places.
constexpr double upper = 472, lower = 501;
// The keyboard and gamepad tables go to draw_hints as a pair. Their positions differ because they
// must fit the captions in different frames of the navigation picture.
constexpr key_hint file_select_keys[] = {{key::enter, {215, upper}},
                                         {key::right, {380, upper}},
                                         {key::up, {197, lower}},
                                         {key::down, {233, lower}},
                                         {key::escape, {380, lower}}};
constexpr key_hint file_select_buttons[] = {{pad::start, {180, upper}}, {pad::a, {228, upper}},
                                            {pad::right, {380, upper}}, {pad::up, {203, lower}},
                                            {pad::down, {229, lower}},  {pad::select, {360, lower}},
                                            {pad::b, {408, lower}}};
// Shared by the delete prompt and the difficulty screen, so a moved caption in either picture
// affects both.
constexpr key_hint choice_keys[] = {{key::enter, {300, upper}},
                                    {key::left, {197, lower}},
                                    {key::right, {233, lower}},
                                    {key::escape, {380, lower}}};
constexpr key_hint choice_buttons[] = {{pad::start, {275, upper}},  {pad::a, {323, upper}},
                                       {pad::left, {203, lower}},   {pad::right, {229, lower}},
                                       {pad::select, {360, lower}}, {pad::b, {408, lower}}};

} // namespace

void slot_menus::draw_backdrop(rt::canvas& target, const hint_context& hints) const {
    target.sprite(spr::ao_gui_fileselect_navigation, hints.picture_frame(), scene_corner);
    target.sprite(spr::ao_gui_fileselect_navcursor, 0, scene_corner + card_pitch * cursor());
}

void slot_menus::draw_file_select(rt::canvas& target, const hint_context& hints, int held) const {
    draw_backdrop(target, hints);
    // The clock is the same for the whole column; what sets the cursor's card apart is the awake
    // flag.
    for (int slot = 0; slot < slot_count; ++slot)
        draw_slot_card(target, slots_[slot], card_pitch * slot, slot == cursor(),
                       music_box_frame(played_.world()));
    // Drawn after the cards, and translucent, so the card under it stays readable while the bar
    // grows.
    if (held > 0) {
        const rt::vec2 corner = scene_corner + card_pitch * cursor();
        // With held at 100 on the second card, the bar spans {0, 139} to {100, 276} from
        // scene_corner. The cast is needed because braces refuse an implicit int to double
        // conversion.
        target.rectangle(corner, corner + rt::vec2{static_cast<double>(held), card_height},
                         {.colours = palette::night_blue, .alpha = hold_bar_alpha});
    }
    draw_hints(target, hints, file_select_keys, file_select_buttons);
}

// Expects the file select to be on the canvas already, and the cursor to be on the slot that is to
// go.
void slot_menus::draw_delete_prompt(rt::canvas& target, const hint_context& hints) const {
    const auto write = [&](rt::vec2 at, const std::string& text, rt::align align) {
        target.text(
            at, text,
            {.font = fnt::large_1x, .align = align, .colours = palette::dream_blue, .outlined = true});
    };
    target.sprite(spr::ao_gui_fileselect_deletion, hints.picture_frame(), scene_corner);
    // Slots count from 0 inside and from 1 on the screen.
    write(doomed_number_end, rt::to_text(cursor() + 1), rt::align::right);
    write(doomed_name_at, slots_[cursor()].stats.player_name + "?", rt::align::left);
    // Frame 1 marks yes and frame 0 no, matching what accept_answer will do.
    target.sprite(spr::ao_gui_fileselect_delcursor, delete_marked_ ? 1 : 0, scene_corner);
    draw_hints(target, hints, choice_keys, choice_buttons);
}

void slot_menus::draw_difficulty(rt::canvas& target, const hint_context& hints) const {
    target.sprite(spr::ao_gui_fileselect_difficulty, hints.picture_frame(), scene_corner);
    // The same flag that toggle_difficulty checks, so the lock is shown exactly while a change
    // would be refused.
    if (!played_.data.gameplay.game_victoryachieved) {
        target.sprite(spr::ao_gui_fileselect_difftooltip, 0, scene_corner);
        target.sprite(spr::ao_gui_fileselect_difflocked, 0, scene_corner);
    }
    // Comes after the lock pictures and so lies over them.
    target.sprite(spr::ao_gui_fileselect_diffcursor, nightmare_marked_[cursor()] ? 1 : 0, scene_corner);
    draw_hints(target, hints, choice_keys, choice_buttons);
}

} // namespace nilo
