/*
 * Draws on a canvas with a tiny catalogue and checks the resulting draw list: vertices, batches,
 * passes and hints. The constructor opens a 200 by 100 frame and a view whose corner lies at
 * (1000, 0), so a point's place in the list is its place in the room less 1000 across. Beginning
 * another frame empties the list but keeps settings such as font, alignment, alpha and blend, and
 * some tests depend on that.
 */
#include "runtime/drawing/canvas.h"
#include "runtime/drawing_assets.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using drawing_assets::block;
using drawing_assets::font;
using drawing_assets::tile;
using testing::ElementsAre;

class canvas_test : public testing::Test {
protected:
    canvas_test() {
        canvas.begin_frame({200, 100});
        canvas.begin_view({1000, 0, 1100, 50});
        canvas.set_font(font);
    }

    // Each quad takes four vertices, in the order in which it was drawn.
    std::size_t quads() const { return canvas.list().vertices.size() / 4; }
    // Vertices 0 and 2 are opposite corners, so this gives the true area only of a quad that isn't
    // turned.
    rt::rect quad_area(std::size_t quad) const {
        const rt::vertex& first = canvas.list().vertices.at(quad * 4);
        const rt::vertex& third = canvas.list().vertices.at(quad * 4 + 2);
        return {first.x, first.y, third.x, third.y};
    }

    // Declared ahead of the canvas because the canvas is constructed from it.
    rt::catalogue assets = drawing_assets::make();
    rt::canvas canvas{assets};
};

TEST_F(canvas_test, drops_what_cannot_show) {
    canvas.sprite({}, 0, {1050, 20});
    // The tile covers 992 to 1000 and only meets the view's left edge, which shows nothing. Turned
    // by 45 its corner reaches 4 * sqrt(2), about 5.7, from the middle and so gets to 1001.7.
    canvas.sprite(tile, 0, {996, 20});
    canvas.sprite(tile, 0, {1050, 20}, {.alpha = -0.5});
    canvas.sprite(tile, 0, {1050, 20}, {.scale = {std::numeric_limits<double>::infinity(), 1}});
    EXPECT_EQ(quads(), 0);

    canvas.sprite(tile, 0, {996, 20}, {.angle = 45});
    EXPECT_EQ(quads(), 1) << "a turned corner reaches into the view";
}

TEST_F(canvas_test, floors_and_wraps_frames) {
    // There are two frames, at texels 0 and 8. 2.5 goes down to 2 and wraps to 0; -0.5 goes down
    // to -1 and wraps to 1, where cutting off the fraction would give 0.
    for (const auto& [frame, texel] : {std::pair{0.9, 0}, {1.0, 8}, {2.5, 0}, {-0.5, 8}}) {
        canvas.sprite(tile, frame, {1050, 20});
        EXPECT_EQ(canvas.list().vertices[(quads() - 1) * 4].u, texel) << "frame " << frame;
    }
    EXPECT_EQ(canvas.list().batches.size(), 1);
}

TEST_F(canvas_test, places_stretched_partial_and_tiled_sprites) {
    canvas.sprite_stretched(tile, 0, {1010, 10, 1040, 20});
    // The part asked for runs past the 8 by 8 image and is cut to texels 2 to 8, so 6 by 3 are
    // drawn. They start at the given point, without the shift to the sprite's middle.
    canvas.sprite_part(tile, 0, {2, 0, 100, 3}, {1010, 10});
    EXPECT_EQ(quad_area(0), (rt::rect{10, 10, 40, 20}));
    EXPECT_EQ(quad_area(1), (rt::rect{10, 10, 16, 13}));

    canvas.sprite_tiled(tile, 0, {1, 2});
    // The first tile has its middle at (1, 2) and so begins at (-3, -2). Steps of 8 end at (93,
    // 46), the last tile that still reaches into the 100 by 50 view; tiles over the edge are kept
    // whole.
    EXPECT_EQ(quad_area(2), (rt::rect{-3, -2, 5, 6}));
    EXPECT_EQ(quad_area(quads() - 1), (rt::rect{93, 46, 101, 54}));
}

TEST_F(canvas_test, rounds_a_quad_s_alpha_to_the_nearest_level_halves_away_from_zero) {
    // The two extremes round to levels 0 and 255. The first must still give a quad, although its
    // level is the same as for nothing at all.
    std::vector<double> alphas{1e-9, 1 - 1e-9};
    constexpr int levels = 255;
    for (int level = 0; level < levels; ++level)
        for (const double fraction : {0.25, 0.5, 0.75}) alphas.push_back((level + fraction) / levels);
    for (const double alpha : alphas) {
        canvas.begin_frame({200, 100});
        canvas.begin_view({1000, 0, 1100, 50});
        canvas.sprite(block, 0, {1050, 20}, {.alpha = alpha});
        ASSERT_EQ(quads(), 1);
        EXPECT_EQ(canvas.list().vertices[0].alpha, std::lround(alpha * levels)) << alpha;
    }
}

TEST_F(canvas_test, copies_what_hides_everything_under_it) {
    // Gives the blend of the first batch in a frame of its own. The blend mode set by a test
    // outlasts that frame, which is why it has to be put back to normal after the case with add.
    const auto blend_of = [&](const std::function<void()>& draw) {
        canvas.begin_frame({200, 100});
        canvas.begin_view({1000, 0, 1100, 50});
        draw();
        return canvas.list().batches.at(0).blend;
    };
    using enum rt::blend_mode;
    EXPECT_EQ(blend_of([&] {
                  canvas.sprite(block, 0, {1050, 20}, {.angle = 30, .tint = rt::rgb(0x808080)});
              }),
              replace);
    EXPECT_EQ(blend_of([&] { canvas.rectangle({1010, 10}, {1020, 20}); }), replace);
    EXPECT_EQ(blend_of([&] { canvas.sprite(tile, 0, {1050, 20}); }), normal);
    EXPECT_EQ(blend_of([&] { canvas.sprite(block, 0, {1050, 20}, {.alpha = 0.99}); }), normal);
    EXPECT_EQ(blend_of([&] {
                  // The result is held in a name so that the shader is still in force when the
                  // block is drawn. The block is opaque, but a shaded one counts as blended.
                  const auto tinted = canvas.shade(rt::tint_shader{0, 0, 1, 0.5});
                  canvas.sprite(block, 0, {1050, 20});
              }),
              normal);
    EXPECT_EQ(blend_of([&] {
                  canvas.set_blend(add);
                  canvas.sprite(block, 0, {1050, 20});
              }),
              add);
    canvas.set_blend(normal);

    // What hides may join a blended batch, but not the other way round.
    blend_of([&] {
        canvas.sprite(tile, 0, {1050, 20});
        canvas.sprite(block, 0, {1050, 20});
        canvas.sprite(block, 0, {1060, 20});
        canvas.sprite(tile, 0, {1050, 20});
    });
    EXPECT_EQ(canvas.list().batches.size(), 1);
    blend_of([&] {
        // Here the opaque block opens the batch as a plain copy, and the tile, which has to be
        // blended, can't join it.
        canvas.sprite(block, 0, {1050, 20});
        canvas.sprite(tile, 0, {1050, 20});
    });
    ASSERT_EQ(canvas.list().batches.size(), 2);
    EXPECT_EQ(canvas.list().batches[1].blend, normal);
}

TEST_F(canvas_test, draws_a_circle_and_a_ring_in_sixty_four_slices_that_reach_the_radius) {
    constexpr rt::vec2 centre{1050, 25}, in_view{50, 25};
    canvas.circle(centre, 20);
    canvas.ring(centre, 10, 20);
    ASSERT_EQ(quads(), 128);
    const rt::vertex& rim = rt::quad_at(canvas.list(), 1)[1]; // The second slice begins one slice round.
    const rt::vec2 spoke{rim.x - in_view.x, rim.y - in_view.y};
    // One slice is 2 * pi / 64, and acos(-1) is pi. The absolute value leaves open which way round
    // the slices go.
    EXPECT_NEAR(std::abs(std::atan2(spoke.y, spoke.x)), 2 * std::acos(-1.0) / 64, 1e-6);
    EXPECT_NEAR(std::hypot(spoke.x, spoke.y), 20, 1e-6);
}

TEST_F(canvas_test, wipes_and_stamps_only_the_painted_part_of_a_surface) {
    {
        const auto painting = canvas.paint(rt::surface::shared);
        canvas.sprite(tile, 0, {512, 512});
    }
    // The tile was painted on 508 to 516. The stamp takes one texel more on each side, 507 to 517,
    // which the offset brings to 45 to 55 in the view; the clearing reaches one texel further
    // still, 506 to 518.
    canvas.stamp(rt::surface::shared, {1050 - 512, 20 - 512});
    EXPECT_EQ(canvas.list().passes.at(1).cleared, (rt::rect{506, 506, 518, 518}));
    EXPECT_EQ(quad_area(1), (rt::rect{45, 15, 55, 25}));
}

TEST_F(canvas_test, measures_breaks_and_aligns_text) {
    // An a is 8 wide and a space 4, so the first row is 24 with its last space counted. At a width
    // of 10 the row "a a" has to be broken, which makes three rows of 10.
    EXPECT_EQ(canvas.text_width("a a \na"), 24);
    EXPECT_EQ(canvas.text_height("a a\na", {}, 10), 30);
    // "a a" is exactly 20 and fits. A word of 32 gets a line to itself and is not cut, and the
    // blank line stays.
    EXPECT_THAT(canvas.break_lines("a a aaaa a\n\na", 20), ElementsAre("a a", "aaaa", "a", "", "a"));

    canvas.text({1050, 10}, "aa\na", {.align = rt::align::right});
    // This lies outside the view, yet it must appear in drawn_texts.
    canvas.text({0, 0}, "off the view");
    EXPECT_EQ(quad_area(2), (rt::rect{42, 20, 50, 28}));
    EXPECT_EQ(canvas.drawn_texts(), "aa\na\toff the view");
}

TEST_F(canvas_test, font_alignment_and_alpha_last_into_the_next_frame) {
    canvas.set_align(rt::align::right);
    canvas.set_alpha(0.5);
    canvas.end_frame();
    canvas.begin_frame({200, 100});
    canvas.begin_view({1000, 0, 1100, 50});
    canvas.text({1050, 10}, "a");
    ASSERT_EQ(quads(), 1);
    EXPECT_EQ(quad_area(0), (rt::rect{42, 10, 50, 18}));
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(canvas.list().vertices[0].alpha, 128);
}

TEST_F(canvas_test, keeps_hints_given_between_frames) {
    canvas.end_frame();
    canvas.flush_textures();
    canvas.prefetch_textures("air");
    canvas.begin_frame({200, 100});
    canvas.end_frame();
    // Two hints were given and one is left, the one that wants the textures, so the later call
    // decides.
    ASSERT_EQ(canvas.list().hints.size(), 1);
    EXPECT_TRUE(canvas.list().hints[0].wanted);
}

} // namespace
