#pragma once

#include "runtime/files/assets.h"

// A catalogue small enough to work out every pixel by hand. Its one page is 40 x 16.
namespace drawing_assets {

/// 8 x 8 about its middle, in two frames: the page's texels (0, 0)-(8, 8) and (8, 0)-(16, 8).
inline constexpr rt::sprite_id tile{rt::name_hash("spr_tile")};
/// 8 x 8 about its middle, and opaque: the texels (32, 0)-(40, 8).
inline constexpr rt::sprite_id block{rt::name_hash("spr_block")};
/// Rows of 10; 'a' is the texels (16, 0)-(24, 8) and advances 8, a space advances 4.
inline constexpr rt::font_id font{rt::name_hash("fnt_test")};

inline rt::catalogue make() {
    constexpr rt::rect box{-4, -4, 4, 4};
    rt::font_asset face{.name = "fnt_test", .row_height = 10};
    face.glyphs['a'] = {.image = {0, {16, 0, 24, 8}, {0, 0, 8, 8}}, .advance = 8, .present = true};
    face.glyphs[' '] = {.advance = 4, .present = true};
    return rt::catalogue({
        .pages = {{.group = "air_things", .width = 40, .height = 16}},
        .sprites = {{.name = "spr_tile",
                     .box = box,
                     .frames = {{0, {0, 0, 8, 8}, box}, {0, {8, 0, 16, 8}, box}}},
                    {.name = "spr_block", .box = box, .frames = {{0, {32, 0, 40, 8}, box, true}}}},
        .fonts = {face},
    });
}

} // namespace drawing_assets
