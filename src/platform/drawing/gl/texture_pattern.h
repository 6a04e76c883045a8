#pragma once

#include "runtime/drawing/draw_list.h"
#include "runtime/files/assets.h"

#include <algorithm>

namespace platform {

/// The square that the texture shader repeats: at most `texture_shader::square` texels of the first frame of
/// its sprite, from the corner it asks for, kept within the frame.
struct texture_pattern {
    rt::texture_ref texture;
    rt::rect square{0, 0, 1, 1};
};

inline texture_pattern pattern_of(const rt::catalogue& assets, const rt::texture_shader& scroll) {
    const rt::sprite_asset* sprite = assets.find(scroll.texture);
    if (sprite == nullptr || sprite->frames.empty()) return {};
    const rt::rect& whole = sprite->frames.front().texels;
    const rt::vec2 size{std::min(rt::texture_shader::square, whole.width()),
                        std::min(rt::texture_shader::square, whole.height())};
    return {
        rt::texture_ref::of_page(sprite->frames.front().page),
        rt::rect{0, 0, size.x, size.y}.moved({std::min(whole.left + scroll.corner.x, whole.right - size.x),
                                              std::min(whole.top + scroll.corner.y, whole.bottom - size.y)})};
}

} // namespace platform
