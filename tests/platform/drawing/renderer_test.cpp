/*
 * Draws small scenes through the canvas, has a renderer turn the recorded list into pixels, and
 * compares these with colours worked out by hand or with another drawing. The parameterised cases
 * run the same scenes on the OpenGL and the CPU renderer. Their fixture keeps one canvas and one
 * renderer for a whole test, so filtering and the renderer's pictures last from one `show` to the
 * next, and several cases depend on this. The sheet cases make OpenGL renderers of their own, and
 * the last two need no window.
 */
#include "platform/device_error.h"
#include "platform/drawing/gl/gl_renderer.h"
#include "platform/drawing/renderer.h"
#include "platform/drawing/screenshot.h"
#include "platform/window/window.h"
#include "runtime/drawing/canvas.h"
#include "runtime/drawing_assets.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

using drawing_assets::block;
using drawing_assets::font;
using drawing_assets::tile;

constexpr rt::colour red = rt::rgb(0xFF0000);
constexpr rt::colour green = rt::rgb(0x00FF00);
constexpr rt::colour blue = rt::rgb(0x0000FF);

/// Frame 0 of the tile is red on the left and green on the right; frame 1 is white and half clear;
/// the glyph is a white square with two texels of padding; the block is blue.
std::vector<std::uint8_t> paint_page(const rt::atlas_page& page) {
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            std::array<std::uint8_t, 4> texel{};
            if (y < 8 && x < 4) texel = {255, 0, 0, 255};
            if (y < 8 && x >= 4 && x < 8) texel = {0, 255, 0, 255};
            // Colours are stored multiplied by their alpha, so white that is half clear is 128 in
            // all four bytes.
            if (y < 8 && x >= 8 && x < 16) texel = {128, 128, 128, 128};
            if (y >= 2 && y < 6 && x >= 18 && x < 22) texel = {255, 255, 255, 255};
            if (y < 8 && x >= 32) texel = {0, 0, 255, 255};
            texels.insert(texels.end(), texel.begin(), texel.end());
        }
    }
    return texels;
}

MATCHER_P(is_about, hex, "") {
    const rt::colour wanted = rt::rgb(hex);
    return std::abs(arg.red - wanted.red) <= 3 && std::abs(arg.green - wanted.green) <= 3 &&
           std::abs(arg.blue - wanted.blue) <= 3;
}

/// Every case runs on both renderers, which must make the same picture.
class renderer_test : public testing::TestWithParam<platform::drawing> {
protected:
    static constexpr rt::vec2 size{128, 64};

    /// Draws a scene in a view whose top left is (1000, 0), and shows it `zoom` times as large, with
    /// `over_it` drawn on the window after it.
    platform::screenshot show(const std::function<void()>& scene, double zoom = 1,
                              const std::function<void()>& over_it = {}) {
        // Scenes draw from x 1000 while captures count from 0, so at a zoom of 1 a tile centred on
        // {1010, 10} covers 6 to 13 in the shot. Painting on a surface has no such offset; its
        // coordinates start at 0.
        canvas.begin_frame(size);
        canvas.begin_view({1000, 0, 1000 + size.x, size.y});
        scene();
        canvas.begin_window();
        canvas.game_image({0, 0, size.x * zoom, size.y * zoom});
        if (over_it) over_it();
        canvas.end_frame();
        renderer.render(canvas.list(), size);
        return renderer.capture(rt::layer::window);
    }

    int pages_loaded = 0;
    // The order matters: the canvas and the renderer are built from members declared above them,
    // and members are destroyed in reverse, so the renderer goes before the window and the assets
    // it was given.
    rt::catalogue assets = drawing_assets::make();
    rt::canvas canvas{assets};
    platform::window window{size, GetParam()};
    platform::renderer renderer{window, assets, NILO_SHADERS, [this](const rt::atlas_page& page) {
                                    ++pages_loaded;
                                    return paint_page(page);
                                }};
};

TEST_P(renderer_test, places_mirrors_turns_and_blends_sprites) {
    const auto shot = show([&] {
        canvas.clear(blue);
        canvas.sprite(tile, 0, {1010, 10});
        canvas.sprite(tile, 0, {1030, 10}, {.scale = {-1, 1}});
        canvas.sprite(tile, 0, {1050, 10}, {.angle = 90});
        // White at half alpha times red is (128, 0, 0, 128); faded by half it is (64, 0, 0, 64),
        // which lets 191 of the blue below through: 0x4000BF.
        canvas.sprite(tile, 1, {1070, 10}, {.tint = red, .alpha = 0.5});
        canvas.set_blend(rt::blend_mode::add);
        canvas.sprite(tile, 0, {1090, 10});
    });
    EXPECT_EQ(shot.at(5, 6), blue);
    EXPECT_EQ(shot.at(6, 6), red);
    EXPECT_EQ(shot.at(13, 13), green);
    EXPECT_EQ(shot.at(26, 10), green);
    EXPECT_EQ(shot.at(50, 6), green) << "a quarter turn counterclockwise brings the right side to the top";
    EXPECT_THAT(shot.at(70, 10), is_about(0x4000BF));
    EXPECT_EQ(shot.at(86, 10), rt::rgb(0xFF00FF));
}

TEST_P(renderer_test, a_scaled_tinted_sprite_covers_what_the_plain_one_does_in_the_tint_s_colours) {
    const auto scene = [&](rt::colour tint, double alpha) {
        return show([&] {
            canvas.clear(blue);
            canvas.sprite(tile, 0, {1020, 20}, {.scale = {2.5, 1.5}, .tint = tint, .alpha = alpha});
        });
    };
    const auto plain = scene(rt::white, 1);
    const auto tinted = scene(rt::rgb(0x808080), 0.5);
    // Pixels that a sprite covers have red or green in them, so comparing with the clear tells
    // what each drawing covers: x 10 to 29 and y 14 to 25, the tile's 8 texels times 2.5 and 1.5
    // about 20, 20.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            ASSERT_EQ(tinted.at(x, y) == blue, plain.at(x, y) == blue) << x << ", " << y;
    EXPECT_THAT(tinted.at(14, 20), is_about(0x400080)) << "red, halved by the grey, half over the blue";
    EXPECT_THAT(tinted.at(26, 20), is_about(0x004080));
}

TEST_P(renderer_test, scaled_sprites_of_one_picture_in_one_frame_each_keep_their_own_tint) {
    const auto shot = show([&] {
        canvas.clear(blue);
        canvas.sprite(tile, 0, {1020, 20}, {.scale = {2.5, 1.5}, .tint = rt::rgb(0x808080)});
        // The same picture at the same scale as the sprite before: a tinted copy looked up by
        // these two alone would give this one the grey.
        canvas.sprite(tile, 0, {1070, 20}, {.scale = {2.5, 1.5}, .tint = rt::rgb(0x00FF00), .alpha = 0.5});
    });
    EXPECT_THAT(shot.at(14, 20), is_about(0x800000));
    EXPECT_THAT(shot.at(26, 20), is_about(0x008000));
    EXPECT_THAT(shot.at(64, 20), is_about(0x000080)) << "red under a green tint is black, half over the blue";
    EXPECT_THAT(shot.at(76, 20), is_about(0x008080));
}

TEST_P(renderer_test, scaled_tinted_sprites_of_frames_one_after_another_each_read_their_own_texels) {
    const auto shot = show([&] {
        canvas.clear(blue);
        const rt::sprite_style grey{.scale = {2.5, 1.5}, .tint = rt::rgb(0x808080)};
        canvas.sprite(tile, 1, {1010, 20}, grey);
        canvas.sprite(tile, 0, {1040, 20}, grey);
        canvas.sprite(tile, 0, {1070, 20}, {.scale = {3.5, 2.5}, .tint = rt::rgb(0x808080)});
    });
    // The tint halves 128 to 64 but leaves the alpha at 128, so 127 of the blue comes through: 64
    // + 127 is 0xBF.
    EXPECT_THAT(shot.at(10, 20), is_about(0x4040BF)) << "the grey half-clear frame, greyer, over the blue";
    EXPECT_THAT(shot.at(34, 20), is_about(0x800000)) << "the frame beside it, from its own first texel";
    EXPECT_THAT(shot.at(46, 20), is_about(0x008000));
    EXPECT_THAT(shot.at(64, 20), is_about(0x800000));
    EXPECT_THAT(shot.at(82, 20), is_about(0x008000));
}

TEST_P(renderer_test, an_opaque_sprite_is_copied_without_touching_its_surroundings) {
    const auto shot = show([&] {
        canvas.clear(green);
        canvas.sprite(block, 0, {1010, 10}, {.angle = 45});
        {
            // `painting` keeps the surface as the target for as long as it lives; the inner braces
            // end it, so that the stamp goes to the view again.
            const auto painting = canvas.paint(rt::surface::shared);
            canvas.sprite(block, 0, {20, 20});
        }
        canvas.stamp(rt::surface::shared, {1030, 0});
    });
    EXPECT_EQ(shot.at(10, 10), blue);
    EXPECT_EQ(shot.at(6, 6), green) << "outside the turned square";
    EXPECT_EQ(shot.at(50, 20), blue);
    EXPECT_EQ(shot.at(45, 20), green) << "the surface around the block is clear";
}

TEST_P(renderer_test, a_picture_over_the_whole_image_hides_only_what_was_drawn_before_it) {
    // A rectangle includes its ends: the right one given is its last column.
    const auto scene = [&](double right) {
        return show([&] {
            canvas.clear(blue);
            canvas.sprite(tile, 0, {1010, 10});
            canvas.rectangle({1000, 0}, {1000 + right, size.y}, {.colours = green});
            canvas.sprite(tile, 0, {1010, 30});
        });
    };
    const auto whole = scene(size.x - 1);
    EXPECT_EQ(whole.at(6, 6), green);
    EXPECT_EQ(whole.at(6, 26), red) << "drawn over the green";
    // With the last column missed, the clear still shows at x 127, so it can't be left out as it
    // could be under a rectangle that covers everything.
    const auto one_short = scene(size.x - 2);
    EXPECT_EQ(one_short.at(127, 10), blue) << "the clear, beside a rectangle that misses the last column";
    EXPECT_EQ(one_short.at(126, 10), green);
    EXPECT_EQ(one_short.at(6, 26), red);
}

TEST_P(renderer_test, a_surface_shows_what_was_painted_on_it_this_frame) {
    const auto paint = [&](rt::surface which, const std::function<void()>& painting) {
        const auto painted = canvas.paint(which);
        painting();
    };
    // `colour` is captured by value because the returned function outlives this call, and a
    // reference to the parameter would dangle. The other captures belong to the test or the
    // fixture and last long enough.
    const auto square = [&](rt::colour colour) {
        return [&, colour] { canvas.rectangle({0, 0}, {10, 10}, {.colours = colour}); };
    };
    // The hud's own list is the same in both frames, one stamp of the shared surface. Only what
    // was painted on that surface differs, so a hud kept from the first frame would still show
    // red.
    const auto on_the_hud = [&](rt::colour shared) {
        return [&, shared] {
            paint(rt::surface::shared, square(shared));
            paint(rt::surface::hud, [&] { canvas.stamp(rt::surface::shared, {0, 0}); });
            canvas.stamp(rt::surface::hud, {1000, 0});
        };
    };
    const auto stamped = [&](rt::colour colour) {
        return [&, colour] {
            paint(rt::surface::shared, square(colour));
            canvas.stamp(rt::surface::shared, {1000, 0});
        };
    };
    // Two bars whose clear, under what is painted next, must still be seen where they are stamped.
    const auto bars_then_more = [&] {
        // The bars leave x 2 to 14 empty, so at 5, 5 the stamp shows the white below it. Were the
        // surface not cleared first, the red square of the frame before would show there.
        paint(rt::surface::shared, [&] {
            canvas.rectangle({0, 0}, {1, 10}, {.colours = blue});
            canvas.rectangle({15, 0}, {20, 10}, {.colours = blue});
        });
        canvas.stamp(rt::surface::shared, {1000, 0});
        paint(rt::surface::shared, square(green));
        canvas.stamp(rt::surface::shared, {1080, 0});
    };
    struct frames {
        const char* name;
        std::function<void()> first;
        std::function<void()> second; ///< Drawn into the pictures that the first left.
        rt::colour seen;
    };
    for (const frames& each :
         {frames{"painted alike", stamped(red), stamped(red), red},
          {"from a surface painted otherwise", on_the_hud(red), on_the_hud(green), green},
          {"cleared before it is read", stamped(red), bars_then_more, rt::white}}) {
        show([&] {
            canvas.clear(rt::white);
            each.first();
        });
        const auto shot = show([&] {
            canvas.clear(rt::white);
            each.second();
        });
        EXPECT_EQ(shot.at(5, 5), each.seen) << each.name;
    }
}

TEST_P(renderer_test, rows_replaced_by_a_later_pass_show_it_and_the_rest_this_frame_s_image) {
    // The second frame is drawn into pictures that hold the first.
    const auto frame = [&](rt::colour image, double band_bottom) {
        return show([&] { canvas.clear(image); }, 1,
                    [&] {
                        {
                            const auto painting = canvas.paint(rt::surface::shared);
                            canvas.rectangle({0, 0}, {4, 4}, {.colours = blue});
                        }
                        canvas.stamp(rt::surface::shared, {60, 40});
                        canvas.set_blend(rt::blend_mode::replace);
                        canvas.rectangle({0, 0}, {size.x - 1, band_bottom}, {.colours = blue});
                        canvas.set_blend(rt::blend_mode::normal);
                    });
    };
    for (const double band_bottom : {9.0, 31.0}) {
        // This frame's band covers the whole window in blue, down to row 63. Blue below the
        // shorter band of the next frame would therefore be left over from this one.
        frame(red, size.y - 1);
        const auto shot = frame(green, band_bottom);
        const int below = static_cast<int>(band_bottom) + 1;
        EXPECT_EQ(shot.at(100, below - 1), blue) << band_bottom;
        EXPECT_EQ(shot.at(100, below), green) << band_bottom << ": the row below the band, of this frame";
        EXPECT_EQ(shot.at(100, static_cast<int>(size.y) - 1), green) << band_bottom;
    }
}

TEST_P(renderer_test, rows_of_the_game_image_hidden_a_frame_before_show_this_frame_s_image) {
    struct rows {
        double top;
        double bottom;
    };
    // The game image is the same list in the last two frames; a bar in a later pass hides some of its rows.
    // Its lists differ only in the middle, so that the memory keeps copying them from case to case.
    const auto frame = [&](rt::colour image, std::optional<rows> bar) {
        // The dots are the first and last things drawn in each frame's image, and the rectangle
        // between them holds the colour: comparing the ends alone would take the red image for the
        // green one.
        const auto dot = [&] { canvas.rectangle({1000, 0}, {1000, 0}, {.colours = blue}); };
        const auto scene = [&] {
            dot();
            canvas.rectangle({1000, 0}, {1000 + size.x, size.y}, {.colours = image});
            dot();
        };
        return show(scene, 1, [&] {
            if (!bar) return;
            {
                const auto painting = canvas.paint(rt::surface::shared);
                canvas.rectangle({0, 0}, {4, 4}, {.colours = blue});
            }
            canvas.stamp(rt::surface::shared, {0, bar->top});
            canvas.set_blend(rt::blend_mode::replace);
            canvas.rectangle({0, bar->top}, {size.x - 1, bar->bottom}, {.colours = blue});
            canvas.set_blend(rt::blend_mode::normal);
        });
    };
    const rows top_half{0, size.y / 2 - 1};
    const rows bottom_half{size.y / 2, size.y - 1};
    struct frames {
        const char* name;
        std::optional<rows> last;
        int seen_row; ///< Hidden by the bar before last, and seen in the last frame.
    };
    for (const frames& each : {frames{"seen whole", std::nullopt, static_cast<int>(size.y) - 1},
                               {"its other rows", top_half, static_cast<int>(size.y) - 1}}) {
        // The green frame fills every row; the red one then has its bottom half, rows 32 to 63,
        // behind the bar. The last frame repeats the red image's list, so if the hidden rows were
        // skipped before and the list is taken as drawn in full, green is left in them.
        frame(green, std::nullopt);
        frame(red, bottom_half);
        const auto shot = frame(red, each.last);
        EXPECT_EQ(shot.at(100, each.seen_row), red) << each.name;
    }
    // A picture of the game image itself has every row, those that the window hides too.
    frame(green, std::nullopt);
    frame(red, bottom_half);
    // The canvas still holds the last red frame, whose bar hid row 63 on the window; asking for
    // the game image itself makes that row needed.
    renderer.render(canvas.list(), size, rt::layer::game_image);
    EXPECT_EQ(renderer.capture(rt::layer::game_image).at(100, static_cast<int>(size.y) - 1), red);
}

TEST_P(renderer_test, the_window_beside_the_game_image_shows_this_frame_s_drawing) {
    // The game image covers the top left quarter; a see-through square reaches over its right edge, and a
    // bar lies below beside it. Each frame is drawn into the picture that the one before left.
    const auto frame = [&](rt::colour image, double bar_left) {
        return show([&] { canvas.clear(image); }, 0.5,
                    [&] {
                        // At half opacity, a square drawn again over its own earlier pixels would
                        // come out bluer, which the comparison with `fresh` would catch. It runs
                        // from 56 to 71, across the image's edge at 64.
                        canvas.set_alpha(0.5);
                        canvas.rectangle({56, 0}, {71, 7}, {.colours = blue});
                        canvas.set_alpha(1);
                        canvas.rectangle({bar_left, 40}, {bar_left + 7, 49}, {.colours = red});
                    });
    };
    struct frames {
        const char* name;
        rt::colour image;
        double bar_before;
        double bar;
    };
    for (const frames& each : {frames{"the same beside, another image", green, 80, 80},
                               {"the bar moved", red, 80, 100},
                               {"the bar moved back", red, 100, 80}}) {
        // The wanted frame is drawn twice, each time after a frame with another image colour:
        // first a white one with its bar at 110, then one with its bar at `bar_before`. Both
        // results must agree over the whole window, so nothing may be left of either.
        frame(rt::white, 110);
        const auto fresh = frame(each.image, each.bar);
        frame(each.image == red ? green : red, each.bar_before);
        const auto shot = frame(each.image, each.bar);
        EXPECT_EQ(shot.pixels, fresh.pixels) << each.name;
        EXPECT_EQ(shot.at(static_cast<int>(each.bar) + 3, 45), red) << each.name;
        EXPECT_NE(shot.at(60, 3), shot.at(68, 3)) << each.name << ": the square over the image and beside it";
    }
}

TEST_P(renderer_test, shapes_include_their_ends) {
    const auto shot = show([&] {
        canvas.rectangle({1020, 20}, {1010, 10}, {.colours = red, .outline = true});
        canvas.line({1030, 10}, {1030, 20}, {.colours = green});
        canvas.circle({1060, 20}, 10, {.colours = blue});
    });
    // The probes lie just in and just out of each shape: 20 is the outline's last column and 21 is
    // past it; 68, 28 is in the square around the circle but about 12 from its centre, beyond the
    // radius of 10.
    for (const auto& [x, y, colour] : {std::tuple{10, 10, red},
                                       {20, 20, red},
                                       {21, 20, rt::black},
                                       {15, 15, rt::black},
                                       {30, 10, green},
                                       {30, 20, green},
                                       {29, 15, rt::black},
                                       {31, 15, rt::black},
                                       {68, 20, blue},
                                       {68, 28, rt::black}})
        EXPECT_EQ(shot.at(x, y), colour) << x << ", " << y;
}

TEST_P(renderer_test, surfaces_composite_without_fringes_or_leftovers) {
    const auto shot = show([&] {
        canvas.clear(rt::white);
        {
            const auto painting = canvas.paint(rt::surface::shared);
            canvas.rectangle({0, 0}, {40, 40}, {.colours = blue});
        }
        // Stamped before the surface is painted again, this must keep the first painting, although
        // the renderer gets the list only once the whole scene is recorded.
        canvas.stamp(rt::surface::shared, {1080, 0});
        {
            const auto painting = canvas.paint(rt::surface::shared);
            canvas.sprite(tile, 1, {10, 10});
            canvas.sprite(tile, 0, {30, 30});
        }
        canvas.stamp(rt::surface::shared, {1000, 0});
    });
    EXPECT_EQ(shot.at(100, 20), blue);
    // The tile's 128 plus the 127 that passes from the white below is 255; multiplied by its alpha
    // a second time, the tile would leave a grey patch.
    EXPECT_THAT(shot.at(10, 10), is_about(0xFFFFFF)) << "half-clear white over white";
    EXPECT_EQ(shot.at(20, 20), rt::white) << "the first painting is gone";
    EXPECT_EQ(shot.at(26, 26), red);
}

TEST_P(renderer_test, a_mask_with_a_hole_darkens_all_but_the_hole) {
    const auto shot = show([&] {
        canvas.clear(green);
        canvas.set_blend(rt::blend_mode::subtract);
        {
            const auto painting = canvas.paint(rt::surface::shared);
            canvas.clear(rt::white);
            canvas.circle({512, 512}, 10);
        }
        // Doubled, the surface's 512, 512 is 1024 from its corner, so the hole's centre lands at
        // 64, 32 and its radius grows to 20. Column 82 is 18.5 away, in the hole; 86 is 22.5 away,
        // where white is subtracted and leaves black.
        canvas.stamp(rt::surface::shared, {1064 - 1024, 32 - 1024}, {.scale = {2, 2}});
    });
    EXPECT_EQ(shot.at(82, 32), green);
    EXPECT_EQ(shot.at(86, 32), rt::black);
}

TEST_P(renderer_test, text_has_one_gradient_and_an_outline) {
    const auto shot = show([&] {
        canvas.clear(green);
        // The eight letters are 64 pixels wide together and share one gradient, red at the left
        // and blue at the right. Pixel 3 has its middle at 3.5, and 3.5 / 64 of 255 is 14, or
        // 0x0E, of blue. A gradient for each letter would be nearly half blue there.
        canvas.text({1000, 0}, "aaaaaaaa",
                    {.font = font, .colours = {red, blue, blue, red}, .outlined = true});
    });
    EXPECT_THAT(shot.at(3, 3), is_about(0xF1000E));
    EXPECT_THAT(shot.at(60, 3), is_about(0x0E00F1));
    EXPECT_EQ(shot.at(1, 3), rt::rgb(0x000032));
    EXPECT_EQ(shot.at(7, 3), green);
}

TEST_P(renderer_test, effects_change_colour_and_keep_shape) {
    const auto shaded = [&](const rt::shader& effect, double frame) {
        return show([&] {
            // The effect lasts as long as `shading` lives; an unnamed temporary would be gone
            // before the sprite is drawn.
            const auto shading = canvas.shade(effect);
            canvas.sprite(tile, frame, {1004, 4});
        });
    };
    EXPECT_THAT(shaded(rt::tint_shader{0, 0, 1, 0.5}, 0).at(0, 0), is_about(0x800080));
    EXPECT_THAT(shaded(rt::tint_shader{0, 0, 1, 1}, 1).at(0, 0), is_about(0x000080));
    EXPECT_THAT(shaded(rt::tint_shader{0, 0, 1, 1.5}, 0).at(0, 0), is_about(0x0000FF)) << "beyond, clamped";

    const auto faded = shaded(rt::alpha_shader{{1004, 2}, {1004, 6}}, 0);
    EXPECT_EQ(faded.at(0, 1), rt::black);
    EXPECT_EQ(faded.at(0, 6), red);

    EXPECT_NE(shaded(rt::rainbow_shader{.phase = 0}, 1).at(0, 0),
              shaded(rt::rainbow_shader{.phase = 3}, 1).at(0, 0));
    // Moved by 4, the first pixel reads the tile's texel 4, the first green one, and the
    // half-clear frame being drawn halves it.
    EXPECT_THAT(shaded(rt::texture_shader{.texture = tile, .move = {4, 0}}, 1).at(0, 0), is_about(0x008000));

    // With 1/2048 to a texel, as in the next test, 0.01 can sway by about 20 texels, more than the
    // tile's 8. Reading past its right edge would find the white of frame 1.
    const auto rippled = shaded(rt::ripple_shader{.amplitude = 0.01, .centre = {984, 4}}, 0);
    EXPECT_EQ(rippled.at(0, 4), green) << "swayed to the picture's edge, but not into its neighbour";
}

TEST_P(renderer_test, a_ripple_sways_the_picture_along_its_rings_by_its_wave) {
    // The tile eight times as large: each texel is eight pixels, red up to x 40 and green from there.
    // An amplitude of 1/2048 sways by a whole texel at the top of the wave.
    struct ripple_case {
        const char* what;
        rt::ripple_shader ripple;
        int x;
        rt::colour seen;
    };
    constexpr double one_texel = 1.0 / 2048;
    // The wave is a sine, at its top a quarter turn in. The cases give the phase as an angle
    // divided by 0.06 with its sign turned, so -wave_top / 0.06 puts a wave without rings at that
    // top.
    constexpr double wave_top = 1.5707963;
    const std::array cases{
        // Without rings, the phase alone sets the wave, here at its top. Left of the centre, outwards is to
        // the left: each pixel shows the texel to its right, the first green column red.
        ripple_case{"away from the centre", {one_texel, 0, -wave_top / 0.06, {1100, 32.5}}, 44, red},
        ripple_case{"by one texel, not two", {one_texel, 0, -wave_top / 0.06, {1100, 32.5}}, 52, green},
        // Rings of 0.01 are 78.5 pixels apart; here one is at its top a hundred pixels out, where a column
        // a fifth of the way into the last red texel shows green, and its trough is 39.3 pixels further.
        ripple_case{"a ring at its top", {one_texel, 0.01, (8 - wave_top) / 0.06, {933.5, 32.5}}, 33, green},
        ripple_case{
            "and in its trough, inwards", {one_texel, 0.01, (8 - wave_top) / 0.06, {905.23, 32.5}}, 44, red},
    };
    // The tile covers x 8 to 71. In the first case pixel 44, in the green texel from 40 to 47,
    // reads 8 pixels to the left, at 36, and shows red; pixel 52 reads 44 and stays green, where
    // two texels would reach the red. For the rings, pixel 33 is 1033.5 - 933.5 = 100 from the
    // centre: 100 * 8 * 0.01 is 8, less 8 - wave_top leaves wave_top. In the last case, 139.27
    // away, the angle is half a turn more.
    for (const ripple_case& each : cases) {
        const auto shot = show([&] {
            const auto shading = canvas.shade(each.ripple);
            canvas.sprite(tile, 0, {1040, 32}, {.scale = {8, 8}});
        });
        EXPECT_EQ(shot.at(each.x, 32), each.seen) << each.what;
    }

    // Smoothed, half a texel's sway takes a column inside the last red texel to its edge with the green.
    canvas.set_filtering(true);
    const auto smoothed = show([&] {
        // The middle of column 35, at 35.5, is swayed by 4 pixels to 39.5, which is 3.94 texels
        // into the tile. Between the centres of the last red texel, 3.5, and the first green one,
        // 4.5, that is 0.44 of the way: 143 red and 112 green.
        const auto shading = canvas.shade(rt::ripple_shader{one_texel / 2, 0, -wave_top / 0.06, {900, 32.5}});
        canvas.sprite(tile, 0, {1040, 32}, {.scale = {8, 8}});
    });
    EXPECT_THAT(smoothed.at(35, 32), is_about(0x8F7000));
}

TEST_P(renderer_test, filtering_smooths_the_scaled_image) {
    const auto scene = [&] { canvas.sprite(tile, 0, {1004, 4}); };
    EXPECT_EQ(show(scene, 2).at(7, 4), red);
    canvas.set_filtering(true);
    // Doubled, pixel 7 has its middle at 7.5 / 2 = 3.75, a quarter of the way from the centre of
    // the last red texel to that of the first green: 191 red and 64 green.
    EXPECT_THAT(show(scene, 2).at(7, 4), is_about(0xBF4000));
}

TEST_P(renderer_test, a_smoothed_sprite_blends_its_edge_with_what_lies_beyond_it_on_its_page) {
    canvas.set_filtering(true);
    // Four times as large and centred, the tile's last row of texels ends at y = 20; below it the page
    // is clear.
    const auto shot = show([&] { canvas.sprite(tile, 0, {1004, 4}, {.scale = {4, 4}}); });
    // The tile's top is at y = -12, so row 17 falls at (17.5 + 12) / 4 = 7.375, short of the last
    // texel row's centre at 7.5, and is red in full. Row 19 falls at 7.875, 0.375 past that
    // centre, which leaves 0.625 of the red: 159, or 0x9F.
    EXPECT_EQ(shot.at(0, 17), red);
    EXPECT_THAT(shot.at(0, 19), is_about(0x9F0000)) << "three eighths of the clear row below";
}

TEST_P(renderer_test, smoothing_a_turned_sprite_changes_its_colours_but_not_the_pixels_it_covers) {
    const auto scene = [&] {
        canvas.clear(blue);
        for (int turn = 0; turn < 6; ++turn)
            canvas.sprite(tile, 0, {1010.0 + 20 * turn, 12},
                          {.scale = {1.5, 1.5}, .angle = 17.0 + 31 * turn});
    };
    const auto sharp = show(scene);
    canvas.set_filtering(true);
    const auto smooth = show(scene);
    // A covered pixel has some red or green in it, so equality with the clear compares coverage
    // and leaves the smoothed colours free to differ.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            ASSERT_EQ(smooth.at(x, y) == blue, sharp.at(x, y) == blue) << x << ", " << y;
}

TEST_P(renderer_test, an_image_shown_twice_as_large_makes_each_pixel_a_square) {
    const auto scene = [&] {
        canvas.clear(blue);
        canvas.sprite(tile, 0, {1003, 5});
        canvas.sprite(tile, 0, {1020, 9}, {.angle = 30});
    };
    const auto plain = show(scene);
    const auto doubled = show(scene, 2);
    // At twice the size only the top left quarter of the image fits in the window, hence half of
    // each side.
    for (int y = 0; y < size.y / 2; ++y)
        for (int x = 0; x < size.x / 2; ++x)
            for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                ASSERT_EQ(doubled.at(2 * x + across, 2 * y + down), plain.at(x, y)) << x << ", " << y;
}

TEST_P(renderer_test, loads_a_page_when_drawn_and_frees_it_only_when_flushed_and_idle) {
    const auto scene = [&] { canvas.sprite(tile, 0, {1004, 4}); };
    show([] {});
    EXPECT_EQ(pages_loaded, 0);
    show(scene);
    // A flush right after the page was drawn isn't enough to free it: the next drawing must find
    // it still there, and the count stays at 1.
    canvas.flush_textures();
    show(scene);
    EXPECT_EQ(pages_loaded, 1);

    canvas.flush_textures();
    // After a flush and 400 frames without a drawing the page counts as idle and is freed, so
    // using it again loads it a second time.
    for (int frame = 0; frame < 400; ++frame) show([] {});
    EXPECT_EQ(show(scene).at(0, 0), red);
    EXPECT_EQ(pages_loaded, 2);
}

INSTANTIATE_TEST_SUITE_P(both, renderer_test, testing::Values(platform::drawing::gl, platform::drawing::cpu),
                         [](const auto& info) { return info.param == platform::drawing::gl ? "gl" : "cpu"; });

/// The OpenGL renderer alone, drawing from the test page with sheets of `sheet_side`.
class sheets_test : public testing::Test {
protected:
    static constexpr rt::vec2 size{64, 32};

    platform::screenshot show(platform::gl_renderer& renderer, const std::function<void()>& scene) {
        canvas.begin_frame(size);
        canvas.begin_view({0, 0, size.x, size.y});
        scene();
        canvas.begin_window();
        canvas.game_image({0, 0, size.x, size.y});
        canvas.end_frame();
        renderer.render(canvas.list(), size);
        return renderer.capture(rt::layer::window);
    }
    // Each call makes a new renderer, so a test can hold two with different sheets and draw the
    // same scene on both. The callback reaches the counter through `this`, so a renderer must not
    // outlive the fixture; as locals of a test, they don't.
    platform::gl_renderer renderer(int sheet_side = platform::sheet_plan::sheet_side) {
        return {assets,
                NILO_SHADERS,
                [this](const rt::atlas_page& page) {
                    ++pages_loaded;
                    return paint_page(page);
                },
                {},
                sheet_side};
    }

    std::atomic<int> pages_loaded = 0; ///< Pages are loaded ahead on threads of their own.
    rt::catalogue assets = drawing_assets::make();
    rt::canvas canvas{assets};
    platform::window window{size, platform::drawing::gl};
};

TEST_F(sheets_test, pictures_each_on_a_sheet_of_its_own_draw_as_from_one_sheet) {
    // Just big enough for one picture and its rim, so that each quad below reads another sheet than the last.
    constexpr int small_side = 12;
    const auto scene = [&] {
        canvas.clear(blue);
        canvas.set_filtering(true);
        // Neighbouring steps never take the same picture: tile 0, tile 1, block, tile 1, tile 0,
        // block. Turned and filtered, they also read at the pictures' edges, where whatever
        // surrounds a picture on its sheet could show.
        for (int step = 0; step < 6; ++step)
            canvas.sprite(step % 3 == 2 ? drawing_assets::block : tile, step % 2, {8.0 + 7 * step, 12},
                          {.scale = {2.5, 2.5}, .angle = 20.0 * step});
        canvas.text({2, 22}, "aa", {.font = font, .scale = {1.5, 1.5}, .outlined = true});
    };
    platform::gl_renderer one = renderer();
    platform::gl_renderer many = renderer(small_side);
    const platform::screenshot from_one = show(one, scene);
    const platform::screenshot from_many = show(many, scene);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) ASSERT_EQ(from_many.at(x, y), from_one.at(x, y)) << x << ", " << y;
}

TEST_F(sheets_test, a_page_loaded_ahead_is_read_when_drawn_soon_and_let_go_unread_otherwise) {
    platform::gl_renderer drawing = renderer();
    const auto ahead_then_drawn = [&](int frames_between) {
        // Reset for each call, so the count is of loads from this prefetch on. With no frames
        // between, the one load ahead also serves the drawing; after 100, its result has been let
        // go and the drawing needs a second.
        pages_loaded = 0;
        canvas.prefetch_textures("air");
        show(drawing, [] {});
        for (int frame = 0; frame < frames_between; ++frame) show(drawing, [] {});
        // Another picture of the page each time, which isn't held yet.
        show(drawing, [&] { canvas.sprite(frames_between == 0 ? tile : drawing_assets::block, 0, {8, 8}); });
        return pages_loaded.load();
    };
    EXPECT_EQ(ahead_then_drawn(0), 1);
    EXPECT_EQ(ahead_then_drawn(100), 2) << "loaded again when drawn";
}

TEST(drawing, only_software_rasterisers_are_left_for_the_cpu) {
    // Mesa and LLVM turn up in the names of hardware drivers too, so neither word alone may
    // decide. An empty name doesn't count as software.
    for (const auto& [name, software] : {std::pair{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                         {"softpipe", true},
                                         {"Mesa Software Rasterizer", true},
                                         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                         {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                                         {"", false}})
        EXPECT_EQ(platform::rasterises_in_software(name), software) << name;
}

TEST(shaders, missing_ones_are_reported) {
    EXPECT_THROW(platform::shader_set("nowhere"), platform::device_error);
}

} // namespace
