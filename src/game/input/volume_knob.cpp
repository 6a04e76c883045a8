/*
 * Turns a pointer position on the title bar into one of 21 volume levels and back into a knob
 * position. Both directions use the same silent end and notch gap, so the knob lands where the
 * pointer chose.
 */
#include "game/input/volume_knob.h"

#include "game/game.h"
#include "game/input/window_margins.h"

#include <cmath>

namespace nilo {
namespace {

// In view pixels, those across measured from the window's right edge.
constexpr double strip_width = 230;
constexpr double silent_end = 193;
// Twenty gaps of 8 make 160, so full volume lies 33 from the right edge.
constexpr double notch_gap = 8;
constexpr double knob_row = 19;
constexpr int top_notch = 20;

// Clamps by itself: left of the first threshold gives 0, and the count stops at 20.
int notch_under(const common_record& common, double x) {
    // The pointer takes the next notch from halfway there.
    const auto threshold = [&](int notch) {
        // At a zoom of 1, notch 1 starts 189 from the right edge, halfway between 193 and 185.
        return common.win_width - (silent_end - notch_gap * (notch + 0.5)) * common.game_scale;
    };
    int notch = 0;
    while (notch < top_notch && x >= threshold(notch)) ++notch;
    return notch;
}

} // namespace

rt::rect volume_strip(const common_record& common) {
    const double zoom = common.game_scale;
    return {common.win_width - strip_width * zoom, 0, common.win_width, title_bar_height * zoom};
}

rt::vec2 knob_position(const records& all) {
    const double zoom = all.common.game_scale;
    const double travel = std::floor(top_notch * notch_gap * zoom * all.volume.vol_ma);
    return {all.common.win_width - silent_end * zoom + travel, knob_row * zoom};
}

void turn_volume_knob(game& played, pointer_zone under_pointer) {
    const rt::pointer_state& pointer = played.world().input().pointers[0];
    if (under_pointer != pointer_zone::volume || !pointer.button.down()) return;

    // The division has to be in floating point; notch 7 gives 0.35.
    played.data.volume.vol_ma =
        static_cast<double>(notch_under(played.data.common, pointer.position.x)) / top_notch;
    played.world().sound().master_gain = played.data.volume.vol_ma;
    played.saves.save_settings();
}

} // namespace nilo
