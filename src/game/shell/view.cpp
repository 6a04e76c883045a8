#include "game/shell/view.h"

#include "game/game.h"
#include "game/input/window_chrome.h"
#include "game/input/window_margins.h"
#include "game/player/player.h"

#include <algorithm>
#include <cmath>

namespace nilo {
namespace {

constexpr rt::vec2 page_size{narrow_view_width, view_height};

bool shows_page(const common_record& common) {
    return common.game_paused || common.scoring_active;
}

bool is_narrow(const common_record& common) {
    return is_narrow_display(common.win_width, common.win_height);
}

void set_view(rt::camera& camera, rt::vec2 size, const rt::kind* followed) {
    camera.size = size;
    camera.border = size * 0.5;
    camera.target = followed;
}

} // namespace

rt::vec2 play_view_size(const records& all) {
    const common_record& common = all.common;
    if (!all.window.win_widescreen) return {common.game_width, view_height};

    // The side that is cropped to fill the window stays even, so that its middle is a whole pixel. A window
    // many hundred times longer one way than the other still gets the thinnest such view, not an empty one.
    const auto cropped = [&](double side, double other_side, double window_side) {
        return 2 * std::max(1.0, std::floor(side / 2 * other_side * common.game_scale / window_side));
    };
    if (is_narrow(common))
        return {cropped(narrow_view_width, common.game_height, common.win_height), common.game_height};
    return {common.game_width, cropped(view_height, common.game_width, common.win_width)};
}

rt::rect image_area(const records& all) {
    const common_record& common = all.common;
    const rt::vec2 window{common.win_width, common.win_height};
    if (all.window.win_widescreen && !shows_page(common)) return {0, 0, window.x, window.y};

    const rt::vec2 size = (shows_page(common) ? page_size : play_view_size(all)) * common.game_scale;
    return rt::rect{0, 0, size.x, size.y}.moved((window - size) * 0.5);
}

void use_play_view(game& running) {
    const rt::vec2 size = play_view_size(running.data);
    running.data.common.limit_width = size.x;
    running.data.common.limit_height = size.y;
    set_view(running.world().camera(), size, &pc_all_nilo::class_kind);
}

void use_page_view(game& running) {
    set_view(running.world().camera(), page_size, nullptr);
}

void draw_letterbox(rt::canvas& target, const records& all) {
    const common_record& common = all.common;
    const bool outgrows_view = is_narrow(common) ? common.win_height > view_height * common.game_scale
                                                 : common.win_width > wide_view_width * common.game_scale;
    if (!shows_page(common) && (all.window.win_widescreen || !outgrows_view)) return;

    // The window's frame would cover as much. The left bar's border picture does the same on its side.
    const double overlap = frame_thickness * common.game_scale;
    const rt::rect image = image_area(all);
    draw_border_bars(target, common,
                     {image.left, image.top + overlap, image.right - overlap, image.bottom - overlap});
}

} // namespace nilo
