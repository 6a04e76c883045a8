/*
 * Runs the grid of stored items for one slot: moving the cursor, marking items, and equipping,
 * salvaging or fusing them. Grid and equipped item share one list, with the equipped item at entry
 * 0 and the cells after it, so entry_of must stand between a cell and its entry. Picks for a
 * fusion stay in that list, gathered behind the filled cells, until the last one completes it.
 * Changes to items are saved as they happen.
 */
#include "game/menu/vault/vault.h"

#include "game/presentation/floating_text.h"
#include "game/progression/item_text.h"
#include "game/progression/rewards.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr rt::vec2 first_cell{108, 222};
constexpr double cell_pitch = 35;
constexpr rt::vec2 announcement_offset{0, -41};
constexpr rt::colour loss_shade = rt::rgb(0xFF8080);

// One entry more than there are cells, for the equipped item.
static_assert(item_list::capacity == vault::cell_count + 1);

} // namespace

vault::vault(const menu_context& menu, item_kind kind) : menu_(menu), kind_(kind) {
    see_hovered();
}

// Cells run row by row: cell 1 is at (143, 222), and the first cell of the second row at (108,
// 257).
rt::vec2 vault::centre_of(int cell) {
    const int column = cell % side, row = cell / side;
    return first_cell + rt::vec2{cell_pitch * column, cell_pitch * row};
}

// Leaves out the equipped item and the picks. The floor of 0 covers an empty list, which would
// otherwise give -1.
int vault::filled_cells() const {
    return std::max(list().size() - 1 - (picks_ ? picks_->count : 0), 0);
}

void vault::move_cursor(button way) {
    const auto moved = [way](int place, button back, button forward) {
        // Adding `side` before the remainder keeps a step back from 0 from going negative. If side
        // were 5, going left from column 0 would give (0 + 5 - 1) % 5 = 4. Row and column wrap
        // separately.
        return (place + side + (way == forward) - (way == back)) % side;
    };
    menu_.play(snd::ms_gui_navigate);
    cursor_ = side * moved(cursor_ / side, button::up, button::down) +
              moved(cursor_ % side, button::left, button::right);
    see_hovered();
}

void vault::confirm() {
    if (!hovered()) return;
    // It may have been found since the cursor came here. Once sold or fused it could never be seen, and its
    // slot would say "NEW" for good.
    see_hovered();

    const sorting_mark mark = hovered()->item_sortingmark;
    // Once a fusion has begun, confirm picks whatever the item's mark, so a salvage mark cannot
    // sell it midway; pick() then refuses an item not marked for fusion.
    if (picks_ || mark == sorting_mark::fusion)
        pick();
    else if (mark == sorting_mark::salvage)
        salvage();
    else
        equip();
    // The action may have brought another item under the cursor.
    see_hovered();
}

void vault::cycle_mark() {
    item_record* item = list().find(entry_of(cursor_));
    if (!item) return;
    sorting_mark& mark = item->item_sortingmark;
    mark = cycled(mark, 1);
    menu_.play(mark == sorting_mark::none ? snd::ms_gui_clickoff : snd::ms_gui_clickon);
    menu_.saves().save_items();
}

void vault::see_hovered() {
    item_record* item = list().find(entry_of(cursor_));
    // Returning for a viewed item keeps the count from dropping twice for the same one.
    if (!item || item->item_viewed) return;
    item->item_viewed = true;
    int& unviewed = menu_.data().items.unviewed[kind_];
    unviewed = std::max(unviewed - 1, 0);
    menu_.saves().save_items();
}

void vault::equip() {
    menu_.play(snd::ms_gui_clickon);
    // The former item takes the cell of the new one, so no gap opens. The tier is read after the
    // swap, when equipped() is the new item.
    std::swap(list()[0], list()[entry_of(cursor_)]);
    menu_.data().equipment.tier[kind_] = equipped()->item_qualitytier;
    menu_.saves().save_items();
    mods_equipment(menu_.game());
}

void vault::salvage() {
    // Read before the entry is removed, as hovered() would no longer give this item afterwards.
    const double stars = hovered()->item_salvagevalue;
    menu_.play(snd::ms_gui_salvageitem);
    menu_.data().stats.player_stars += stars;
    announce("Salvaged " + stars_text(stars), palette::dream_blue);
    list().remove(entry_of(cursor_));
    menu_.saves().save_items();
    menu_.saves().save_player();
}

void vault::pick() {
    // A copy, because the rotation below moves other records into this entry.
    const item_record item = *hovered();
    if (const auto refusal = refusal_of(item)) {
        menu_.play(snd::ms_gui_clickwrong);
        return announce("Requires: " + *refusal, loss_shade);
    }

    const auto place = list().begin() + entry_of(cursor_);
    // Moves the item behind the last filled cell and closes the gap. It must run before picks_
    // counts the item: with five filled cells, picking cell 2 shifts cells 3 and 4 down and leaves
    // the pick in cell 4, after which four cells count as filled.
    std::rotate(place, place + 1, list().begin() + entry_of(filled_cells()));
    picks_ = picks_ ? picks_->with(item) : fusion_picks(kind_, item);
    if (picks_->count == picks_per_fusion) return finish_fusion();
    menu_.play(snd::ms_gui_clickon);
    menu_.saves().save_items();
}

std::optional<std::string> vault::refusal_of(const item_record& item) const {
    const stats_record& stats = menu_.data().stats;
    const int tablets = fusion_tablets(item.item_qualitytier);
    const int stars = fusion_cost(item.item_qualitytier);
    const bool lacks_stars = stats.player_stars < stars;

    // When both are lacking, the first pick names the tablets and a later one the stars.
    if (stats.player_maxspell < tablets && !(picks_ && lacks_stars))
        return std::to_string(tablets) + " Thought Tablets";
    if (lacks_stars) return stars_text(stars);
    // Reached only for a later pick, since confirm() starts a fusion with a marked item alone.
    if (item.item_sortingmark != sorting_mark::fusion) return "Fusion Marking";
    return std::nullopt;
}

void vault::finish_fusion() {
    menu_.play(snd::se_all_newitem);
    // fuse() gives an entry of the list, turned back into a cell here. The cursor moves first so
    // that the announcement appears over the result, and the cost is read before the picks are
    // dropped.
    cursor_ = fuse(menu_.data(), *picks_, menu_.game().world().random()) - entry_of(0);
    announce("Spent " + stars_text(picks_->cost()), loss_shade);
    drop_picks();
    menu_.saves().save_items();
    menu_.saves().save_player();
}

void vault::announce(std::string words, rt::colour shade) const {
    show_floating<ui_gui_pausefloatingtext>(menu_.game().world(), centre_of(cursor_) + announcement_offset,
                                            std::move(words), shade);
}

} // namespace nilo
