/*
 * Edits a name from three sources: typed keys, the grid's cursor and the pad's erase button. Typed
 * keys and the cursor meet in `enter`, which appends the character and marks its cell as pressed;
 * both ways of erasing meet in `erase`. `append` guards the name's rules, so that it neither
 * starts with a space nor holds two in a row. `run_flash` and `blink_caret` advance the animation
 * by one step a call, and `draw` only reads the state.
 */
#include "game/frontend/naming_keyboard.h"

#include "game/frontend/title_view.h"
#include "game/game.h"
#include "game/presentation/outlined_text.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/drawing/text_layout.h"
#include "runtime/files/assets.h"

#include <cmath>

namespace nilo {
namespace {

namespace key = rt::key;
namespace pad = rt::pad;

/// In the small font. From this width on, each new character replaces the last.
constexpr double full_name_width = 150;
/// In the panel's font. From this width on, the caret lies over the last character.
constexpr double caret_limit = 500;
// An entered key starts at frame 2, goes on to 4, and then (4 + 2) % 6 = 0 puts it at rest.
constexpr int flash_step = 2, flash_frames = 6;
constexpr double blink_step = 0.1;

constexpr rt::vec2 name_at{47, 67}, first_keypress_at{41, 125}, first_cursor_at{33, 117}, cell_size{40, 52};

constexpr key_hint key_hints[] = {{key::backspace, {216, 471}},
                                  {key::enter, {413, 471}},
                                  {key_hint::any_key, {242, 499}},
                                  {key::escape, {370, 499}}};
constexpr key_hint button_hints[] = {{key_hint::any_key, {107, 499}},
                                     {pad::x, {148, 471}},
                                     {pad::start, {320, 472}},
                                     {pad::y, {370, 471}},
                                     {pad::a, {467, 471}},
                                     {pad::up, {228, 499}},
                                     {pad::down, {253, 499}},
                                     {pad::left, {279, 499}},
                                     {pad::right, {306, 499}},
                                     {pad::select, {464, 500}},
                                     {pad::b, {514, 499}}};

// Column 3 of row 2 lies at (120, 104) from the first cell. The pressed key and the cursor share
// this step and differ only in their starting points.
rt::vec2 offset_of(grid_cell cell) {
    return {cell_size.x * cell.column, cell_size.y * cell.row};
}

double caret_offset(const rt::canvas& target, std::string_view name) {
    if (target.text_width(name, fnt::large_2x) >= caret_limit) name.remove_suffix(1);
    return target.text_width(name, fnt::large_2x);
}

} // namespace

void naming_keyboard::open() {
    name_ = "Nilo";
}

bool naming_keyboard::finish() {
    played_.play_sound(snd::ms_gui_clickon);
    // One removal is enough, since `append` never lets two spaces stand together.
    if (name_.ends_with(' ')) name_.pop_back();
    return !name_.empty();
}

void naming_keyboard::cancel() {
    played_.play_sound(snd::ms_gui_clickoff);
    name_.clear();
    cursor_ = {};
}

void naming_keyboard::rewind() {
    cursor_ = keypress_ = {};
    keypress_shown_ = true;
    keypress_index_ = 0;
}

void naming_keyboard::move_cursor(int across, int down) {
    played_.play_sound(snd::ms_gui_navigate);
    cursor_ = cursor_.moved(across, down);
}

void naming_keyboard::enter_cursor_cell() {
    enter(cursor_.character(), cursor_);
}

void naming_keyboard::type_key(int code, char32_t typed) {
    if (code == key::backspace) {
        erase();
    } else if (is_letter_key(code)) {
        // The keyboard knows best about Caps Lock and layouts.
        const bool capital = typed == static_cast<char32_t>(code);
        // The typed character is the one entered, while the key's code picks the cell that lights
        // up. The cell can be dereferenced unchecked, as the grid holds every letter in both
        // cases. `can_show` comes first because it also rejects a press without a character and
        // whatever would not fit in a char.
        if (can_show(typed)) enter(static_cast<char>(typed), *cell_of_key(code, capital));
    } else if (const auto cell = cell_of_key(code, played_.world().input().keyboard[key::shift].down())) {
        // For other keys the cell's own character is entered and `typed` is ignored, so they
        // follow the US layout.
        enter(cell->character(), *cell);
    }
}

void naming_keyboard::erase_by_button() {
    erase();
    keypress_shown_ = false;
}

bool naming_keyboard::can_show(char32_t typed) const {
    // This range has to be checked before the cast to char below, which could otherwise turn a
    // larger code into some other character.
    if (typed < ' ' || typed > '~') return false;
    for (const rt::font_id font : {fnt::small_1x, fnt::large_1x, fnt::large_2x})
        if (!rt::find_glyph(*played_.world().assets().find(font), static_cast<char>(typed))) return false;
    return true;
}

// The sound, the cursor and the flash follow even when `append` turns the character down.
void naming_keyboard::enter(char character, grid_cell cell) {
    played_.play_sound(snd::ms_gui_clickon);
    append(character);
    cursor_ = keypress_ = cell;
    keypress_shown_ = true;
    keypress_index_ = flash_step;
}

void naming_keyboard::append(char character) {
    const bool full = played_.world().canvas().text_width(name_, fnt::small_1x) >= full_name_width;
    const std::string kept = full ? name_.substr(0, name_.size() - 1) : name_;
    // `kept` is what the new character will follow, so a space is refused at the start and after
    // another space. The test of `name_` matters once the name is full: its last character is then
    // missing from `kept`, and a space typed over a final space changes nothing.
    if (character == ' ' && (kept.empty() || kept.ends_with(' ') || name_.ends_with(' '))) return;
    name_ = kept + character;
}

void naming_keyboard::erase() {
    played_.play_sound(snd::ms_gui_clickon);
    if (!name_.empty()) name_.pop_back();
}

void naming_keyboard::run_flash() {
    if (keypress_index_ != 0) keypress_index_ = (keypress_index_ + flash_step) % flash_frames;
}

void naming_keyboard::blink_caret() {
    naming_alpha_ -= blink_step;
    // The caret shows the absolute value, so it fades out and in again over about twenty calls.
    // The jump from -1 to 1 does not show, as both are fully opaque.
    if (std::abs(naming_alpha_) > 1) naming_alpha_ = 1;
}

void naming_keyboard::draw(rt::canvas& target, const hint_context& hints) const {
    constexpr rt::text_style lettering{.font = fnt::large_2x, .align = rt::align::left};
    target.sprite(spr::ao_gui_fileselect_naming, hints.picture_frame(), scene_corner);
    if (keypress_shown_)
        target.sprite(spr::ao_gui_fileselect_w0_keypress, keypress_index_,
                      first_keypress_at + offset_of(keypress_));
    draw_text_outlined(target, name_at, name_, palette::dream_blue, 1, lettering);
    // The cursor stays hidden while a key flashes, and it is on that same cell that `enter` has
    // put it.
    if (keypress_index_ == 0)
        target.sprite(spr::ao_gui_fileselect_namcursor, 0, first_cursor_at + offset_of(cursor_));
    draw_text_outlined(target, name_at + rt::vec2{caret_offset(target, name_), 0}, "_", palette::dream_blue,
                       std::abs(naming_alpha_), lettering);
    draw_hints(target, hints, key_hints, button_hints);
}

} // namespace nilo
