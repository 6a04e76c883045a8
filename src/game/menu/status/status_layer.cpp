/*
 * Draws the layer that lies under each page, from back to front: backdrop, cursor ring, slots,
 * dreamer and the three points rows. It only reads the records, and takes the places of slots and
 * rows from the status grid. Within the slots, pictures and sorting marks come first and the
 * letterings follow, so the letterings stay on top.
 */
#include "game/menu/status/status_layer.h"

#include "game/menu/furniture.h"
#include "game/menu/menu_context.h"
#include "game/menu/menu_text.h"
#include "game/menu/status/status_grid.h"
#include "game/presentation/music_box.h"
#include "game/shell/dreamer_summary.h"
#include "ids/art_menu.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr rt::vec2 figure_at{539, 328};

// The pictures of one apparel slot before and after its upgrade, with the place of its lettering.
struct doll_part {
    rt::sprite_id plain;
    rt::sprite_id upgraded;
    rt::vec2 lettering_offset; ///< From the middle of the slot.
};

// In the order of apparel_slot. The neck has no plain picture, so its first id is left empty.
constexpr by_enum<apparel_slot, doll_part> paper_doll{{{
    {spr::ao_all_basicbody_pause, spr::ao_all_magicbody_pause, {6, 24}},
    {spr::ao_all_basicfeet_pause, spr::ao_all_magicfeet_pause, {6, 4}},
    {spr::ao_all_basichead_pause, spr::ao_all_magichead_pause, {4, 8}},
    {{}, spr::ao_all_magicneck_pause, {4, 20}},
}}};

rt::sprite_id picture_of(item_kind kind, const stats_record& stats) {
    const std::optional<apparel_slot> slot = apparel_of(kind);
    // Whatever is not apparel must have a concept, because the result of concept_of() is used
    // without a test.
    if (!slot) return concept_icon(*concept_of(kind));
    return stats.upgrade[*slot] ? paper_doll[*slot].upgraded : paper_doll[*slot].plain;
}

// Gives the point from which both the "E" and the "NEW" are offset. For water the centre {184,
// 265} plus {7, 6} is the anchor {191, 271}, and the ring offset makes it {189, 269}. The larger
// icon of everything goes from {128, 321} to {146, 338}.
rt::vec2 lettering_place(item_kind kind) {
    constexpr rt::vec2 on_ring_icon{-2, -2}, on_middle_icon{11, 11};
    const rt::vec2 middle = area_of(cell_of(kind)).centre();
    if (const auto slot = apparel_of(kind)) return middle + paper_doll[*slot].lettering_offset;
    return middle + icon_anchor_offset + (kind == item_kind::everything ? on_middle_icon : on_ring_icon);
}

void draw_slots(rt::canvas& target, const records& all) {
    constexpr rt::vec2 active_offset{-1, -4},
        badge_offset{-2, 8}; // From the lettering's place, clear of each other.
    constexpr rt::vec2 mark_inset{11, 11};
    for (const item_kind kind : every<item_kind>) {
        const rt::rect slot = area_of(cell_of(kind));
        // The tier of the slot picks the image within the sprite.
        target.sprite(picture_of(kind, all.stats), all.equipment.tier[kind], slot.centre());
        // With nothing equipped the pointer is null and the slot gets no sorting mark.
        if (const item_record* worn = all.items.equipment[kind].equipped())
            target.sprite(spr::ao_gui_items_mark, index_of(worn->item_sortingmark),
                          rt::vec2{slot.left, slot.top} + mark_inset);
    }
    write_outlined(target, lettering_place(item_kind_of(all.concepts.active_index)) + active_offset, "E");
    // A pass of its own, so that no picture of a later slot can cover the badge of an earlier one.
    for (const item_kind kind : every<item_kind>)
        if (all.items.unviewed[kind] > 0)
            write_outlined(target, lettering_place(kind) + badge_offset, "NEW", rt::white);
}

void draw_points_row(rt::canvas& target, const records& all, const points_row& row) {
    constexpr double title_drop = 5;
    constexpr rt::vec2 emblem_offset{19, 29};
    const rt::rect area = area_of(row.cell);
    draw_plate(target, plate::raised, area);
    write_plain(target, {area.centre().x, area.top + title_drop}, row.title(), rt::white, rt::align::centre);
    target.sprite(spr::ao_gui_status_attribute, index_of(row.raises),
                  rt::vec2{area.left, area.top} + emblem_offset);

    // The value is built from the right: the bonus ends at value_end, and the points end where the
    // bonus begins. With 12 points and a bonus of 3 it reads "12 (+3)".
    const std::string bonus = "(+" + std::to_string(all.equipment.bonus_attribute[row.raises]) + ")";
    write_plain(target, row.value_end, bonus, ink::body, rt::align::right);
    // The width has to be measured in the font that the bonus is written in, or the two parts
    // would overlap or drift apart.
    target.text(row.value_end - rt::vec2{target.text_width(bonus, fnt::small_1x), 0},
                std::to_string(all.stats.player_attribute[row.raises]) + " ",
                {.font = fnt::small_1x, .align = rt::align::right, .colours = rt::sheen(ink::body)});
}

} // namespace

void draw_status_layer(rt::canvas& target, const menu_context& menu, std::optional<item_kind> hovered) {
    const records& all = menu.data();
    target.sprite(spr::bg_gui_status, 0, page_origin);
    // Empty while the cursor is on a row; status_page::draw() puts the cursor there instead.
    if (hovered) draw_cursor(target, area_of(cell_of(*hovered)), menu.prompt_clock());
    draw_slots(target, all);
    draw_standing_dreamer(target, all.stats, figure_at, music_box_frame(menu.game().world()), {.facing = -1});
    for (const points_row& row : points_rows) draw_points_row(target, all, row);
}

} // namespace nilo
