/*
 * Draws a text box from a stretched middle and one end picture used for both sides.
 */
#include "game/presentation/text_box.h"

#include "ids/art_interface.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

struct box_art {
    rt::sprite_id middle;
    rt::sprite_id end;
    double middle_height;
};

// Indexed by the number of box.size, so the rows have to keep the order of its values.
constexpr box_art art_by_size[] = {
    {spr::ui_gui_textbox_smallmid, spr::ui_gui_textbox_smallend, 30},
    {spr::ui_gui_textbox_largemid, spr::ui_gui_textbox_largeend, 46},
    {spr::ui_gui_textbox_hugemid, spr::ui_gui_textbox_hugeend, 58},
};

/// The middle starts below the top of the ends.
constexpr double middle_drop = 2;

} // namespace

void draw_text_box(rt::canvas& target, const text_box& box) {
    const box_art& art = art_by_size[static_cast<int>(box.size)];
    const double top = box.top + middle_drop * box.scale;
    // At top 100 and scale 2, the first row's middle runs from 104 to 164. Its sides reach under
    // the ends by the box's own margins.
    const rt::rect middle{box.left - box.middle_under_left * box.scale, top,
                          box.right + box.middle_under_right * box.scale,
                          top + art.middle_height * box.scale};

    target.sprite_stretched(art.middle, 0, middle, {.alpha = box.alpha});
    // The ends are drawn over the middle; the negative x scale mirrors the picture for the left
    // side.
    target.sprite(art.end, 0, {box.left, box.top}, {.scale = {-box.scale, box.scale}, .alpha = box.alpha});
    target.sprite(art.end, 0, {box.right, box.top}, {.scale = {box.scale, box.scale}, .alpha = box.alpha});
}

} // namespace nilo
