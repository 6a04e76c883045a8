/*
 * Fits the view to a display, whose width sets the scale when it is narrow and whose height does
 * otherwise.
 */
#include "game/core/common_record.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {

common_record::common_record(rt::vec2 display) : win_width(display.x), win_height(display.y) {
    if (is_narrow_display(win_width, win_height)) {
        game_scale = win_width / narrow_view_width;
        game_width = narrow_view_width;
    } else {
        game_scale = win_height / view_height;
        // At 1280 by 960 this gives 540 * 1280 / 960 = 720.
        game_width = std::min(wide_view_width, rt::round(view_height * win_width / win_height));
    }
    game_height = view_height;
}

} // namespace nilo
