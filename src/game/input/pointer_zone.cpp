/*
 * Tests the first pointer against the volume strip, then the title bar, keeps the caller's zone if
 * both miss, and sets the cursor to a hand over any zone but nothing.
 */
#include "game/input/pointer_zone.h"

#include "game/game.h"
#include "game/input/volume_knob.h"
#include "game/input/window_margins.h"
#include "runtime/host.h"

namespace nilo {

pointer_zone point_at(game& played, pointer_zone on_screen) {
    const common_record& common = played.data.common;
    const rt::vec2 pointer = played.world().input().pointers[0].position;

    // Parts of the window frame overrule whatever the caller found in the view.
    pointer_zone zone = on_screen;
    if (volume_strip(common).surrounds(pointer))
        zone = pointer_zone::volume;
    else if (pointer.x <= common.win_width && pointer.y <= title_bar_height * common.game_scale)
        zone = pointer_zone::title_bar;

    played.world().host().set_cursor(zone == pointer_zone::nothing ? rt::cursor_shape::arrow
                                                                   : rt::cursor_shape::hand);
    return zone;
}

} // namespace nilo
