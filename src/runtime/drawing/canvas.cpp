/*
 * Keeps the canvas's frame, targets, surfaces and texture hints, and leaves the recording to
 * `recorder_`. A frame begins by emptying what the last one left, then opens the game image or the
 * window as target. Painting a surface switches the target for a scope and notes the painted area,
 * which `stamp` draws from later.
 */
#include "runtime/drawing/canvas.h"

#include "runtime/files/assets.h"

#include <algorithm>
#include <cmath>

namespace rt {

void canvas::begin_frame(vec2 window_size) {
    recorder_.restart();
    recorder_.list().window_size = window_size;
    painted_ = {};
    texts_.clear();
}

void canvas::begin_view(rect view) {
    // The image has whole pixels while the view keeps its fractions: a view 320.4 wide gets an
    // image of 320.
    recorder_.list().image_size = {std::round(view.width()), std::round(view.height())};
    recorder_.open(layer::game_image, view);
}

void canvas::begin_window() {
    const vec2 size = list().window_size;
    recorder_.open(layer::window, {0, 0, size.x, size.y});
}

void canvas::end_frame() {
    // Hints outlive `begin_frame`, so one given between frames goes out with the next frame to
    // end.
    recorder_.list().hints = hints_;
    hints_.clear();
}

void canvas::set_align(align across, vertical_align down) {
    align_ = across;
    vertical_align_ = down;
}

canvas::shading canvas::shade(const shader& effect) {
    // Built in the caller's place, as it can't be copied: a copy would put the outer shader back
    // twice.
    return {*this, effect};
}

canvas::painting canvas::paint(surface which) {
    return {*this, which};
}

canvas::painting::painting(canvas& owner, surface which)
    : owner_(owner), surface_(which), outer_(owner.recorder_.current()) {
    const double side = side_of(which);
    // Until the painting ends, the surface counts as having nothing to stamp.
    owner.painted_[static_cast<std::size_t>(which)] = {};
    owner.recorder_.open(layer_of(which), {0, 0, side, side});
}

canvas::painting::~painting() {
    owner_.painted_[static_cast<std::size_t>(surface_)] = owner_.recorder_.close_surface(outer_);
}

void canvas::stamp(surface which, vec2 at, const sprite_style& style) {
    const rect painted = painted_[static_cast<std::size_t>(which)];
    // The painted area serves as texels and as offset, so a picture begun at (10, 20) lands that
    // far from `at`.
    add_placed(texture_ref::of_layer(layer_of(which)), painted, painted, at, style, false);
}

void canvas::game_image(rect where) {
    if (recorder_.current().picture != layer::window) return;
    const vec2 size = list().image_size;
    recorder_.cover(where);
    recorder_.add({.corners = corners_of(where),
                   .texture = texture_ref::of_layer(layer::game_image),
                   .texels = {0, 0, size.x, size.y}},
                  no_shader{}, blend_mode::replace);
}

vec2 canvas::snapped(vec2 point) const {
    const rect area = visible_area();
    // A hair over a half, so that neighbours on exact halves can't round apart.
    constexpr double half = 0.5 + 1e-6;
    // Counted from the area's corner, which may be fractional: with the left edge at 0.25, an x of
    // 3 becomes 3.25.
    return {area.left + std::floor(point.x - area.left + half),
            area.top + std::floor(point.y - area.top + half)};
}

void canvas::hint(std::string_view group, bool wanted) {
    int page = 0;
    for (const atlas_page& candidate : assets_.all().pages) {
        if (candidate.group.find(group) != std::string::npos) {
            // The latest hint for a page replaces any earlier one.
            std::erase_if(hints_, [page](const page_hint& earlier) { return earlier.page == page; });
            hints_.push_back({page, wanted});
        }
        // Counts the pages that don't match as well, since a hint names its page by place in the
        // list.
        ++page;
    }
}

} // namespace rt
