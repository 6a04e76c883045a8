/*
 * Checks how a sheet plan moves pictures from a texture page onto smaller sheets, and which
 * texture each quad then reads. The tests build a draw list, pass it through begin_frame and
 * place, and compare the returned copies with the runs, moved vertices and sheets the plan holds
 * afterwards. One plan is carried through several frames, because placement, release and the count
 * of quads left on the page depend on earlier frames.
 */
#include "platform/drawing/gl/sheet_plan.h"
#include "runtime/drawing_assets.h"

#include <gmock/gmock.h>

namespace {

using platform::sheet_plan;

// The tests count on this page's layout: the tile's two frames at x 0 to 8 and 8 to 16, a glyph at
// 16 to 24, nothing at 24 to 32, and a block at 32 to 40. Moving any of them in the assets changes
// the expected numbers below.
constexpr int page = 0;
/// On sheets this small, each picture with its rim takes a sheet of its own.
constexpr int small_side = 12;

/// A batch from the page of quads over these texels, one after another.
rt::draw_list quads_over(std::initializer_list<rt::rect> texels, const rt::shader& effect = {},
                         rt::rect limits = {}) {
    rt::draw_list list;
    for (const rt::rect& each : texels) {
        // Corners go clockwise from the top left, four to a quad, so quad n starts at vertex 4n
        // and vertices()[4] is the second quad's top left.
        for (const rt::vec2 corner : {rt::vec2{each.left, each.top},
                                      {each.right, each.top},
                                      {each.right, each.bottom},
                                      {each.left, each.bottom}})
            list.vertices.push_back({.u = static_cast<float>(corner.x), .v = static_cast<float>(corner.y)});
    }
    // All quads share one batch, which is why the tests ask for runs(0).
    list.batches.push_back({.texture = rt::texture_ref::of_page(page),
                            .effect = effect,
                            .texel_limits = limits,
                            .quad_count = static_cast<int>(texels.size())});
    return list;
}

// Counts just the sheets that hold a picture, so an emptied entry still listed in sheets() doesn't
// count.
int live_sheets(const sheet_plan& plan) {
    return static_cast<int>(
        std::ranges::count_if(plan.sheets(), [](const auto& each) { return each.pictures > 0; }));
}

struct plan_test : testing::Test {
    rt::catalogue assets = drawing_assets::make();

    /// What the plan copies for `list` as the next frame, after its hints.
    std::vector<sheet_plan::copy> frame(sheet_plan& plan, const rt::draw_list& list) {
        plan.begin_frame(list);
        return plan.place(list);
    }
};

TEST_F(plan_test, a_quad_reads_the_smallest_picture_that_holds_it_or_else_its_whole_page) {
    const platform::picture_map map(assets.all());
    const struct {
        rt::rect texels;
        rt::rect found; ///< Empty for none.
    } cases[] = {
        {{0, 0, 8, 8}, {0, 0, 8, 8}},
        {{1, 2, 7, 8}, {0, 0, 8, 8}},
        {{8, 0, 16, 8}, {8, 0, 16, 8}},
        {{16.5, 0, 24, 7.5}, {16, 0, 24, 8}},
        {{4, 0, 12, 8}, {}},
        {{0, 0, 8, 8.5}, {}},
        {{24, 0, 32, 8}, {}},
        {{32, 0, 40, 8}, {32, 0, 40, 8}},
    };
    for (const auto& [texels, found] : cases) {
        // A quad across two frames, such as x 4 to 12, finds none, as does one half a texel too
        // tall; none must not reach map.at, so it becomes an empty rect.
        const int picture = map.find(page, texels);
        EXPECT_EQ(picture == platform::picture_map::none ? rt::rect{} : map.at(picture).texels, found)
            << texels.left << ", " << texels.top << " to " << texels.right << ", " << texels.bottom;
    }
}

TEST_F(plan_test, a_sprite_s_frames_are_placed_together_with_a_rim_and_a_batch_runs_in_its_order) {
    sheet_plan plan(assets, small_side);
    const std::vector<sheet_plan::copy> copies =
        frame(plan, quads_over({{0, 0, 8, 8}, {9, 1, 15, 7}, {0, 0, 8, 8}}));
    ASSERT_EQ(copies.size(), 2U) << "both of the tile's frames, the glyph and the block not";
    for (const sheet_plan::copy& each : copies)
        EXPECT_EQ(each.from.width(), 8 + 2 * sheet_plan::rim) << "a rim all round";
    EXPECT_EQ(live_sheets(plan), 2);

    const std::span<const sheet_plan::run> runs = plan.runs(0);
    // The quads read frames 0, 1 and 0, each on its own sheet. The first and last share a sheet
    // but can't join into one run without changing the drawing order.
    ASSERT_EQ(runs.size(), 3U);
    for (int quad = 0; quad < 3; ++quad) {
        EXPECT_EQ(runs[quad].first_quad, quad);
        EXPECT_EQ(runs[quad].quad_count, 1);
    }
    EXPECT_EQ(runs[0].sheet, runs[2].sheet);
    EXPECT_NE(runs[0].sheet, runs[1].sheet);

    // Each quad's texels moved with its picture: the page's (9, 1) lies one texel into frame 1.
    const auto copy_on = [&](int sheet) {
        // Looking a copy up by sheet works because each sheet here holds one picture; the sheet
        // must have been filled in this frame, or the end iterator would be dereferenced.
        return *std::ranges::find(copies, sheet, &sheet_plan::copy::sheet);
    };
    const sheet_plan::copy& second = copy_on(runs[1].sheet);
    const rt::vertex& corner = plan.vertices()[4];
    // The source rect starts a rim outside the picture, at 8 - rim, so the corner lands at to.x +
    // rim + 1.
    EXPECT_EQ(corner.u, second.to.x + 9 - second.from.left);
    EXPECT_EQ(corner.v, second.to.y + 1 - second.from.top);
    EXPECT_EQ(plan.quads_off_sheets(), 0);

    EXPECT_TRUE(frame(plan, quads_over({{8, 0, 16, 8}})).empty()) << "placed once";
}

TEST_F(plan_test, limits_move_with_their_picture_and_what_no_picture_holds_reads_the_page) {
    sheet_plan plan(assets, sheet_plan::sheet_side);
    const rt::rect glyph{16, 0, 24, 8};
    frame(plan, quads_over({glyph}, rt::ripple_shader{}, glyph));
    ASSERT_EQ(plan.runs(0).size(), 1U);
    const sheet_plan::run& rippled = plan.runs(0).front();
    EXPECT_NE(rippled.sheet, sheet_plan::own_texture);
    EXPECT_EQ(rippled.limits.width(), glyph.width());
    // The quad covers the glyph exactly, so its left corner and the left limit must move to the
    // same place.
    EXPECT_EQ(rippled.limits.left, plan.vertices()[0].u);

    frame(plan, quads_over({{0, 0, 8, 8}, {4, 0, 12, 8}, {32, 0, 40, 8}}));
    const std::span<const sheet_plan::run> runs = plan.runs(0);
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[1].sheet, sheet_plan::own_texture);
    EXPECT_EQ(plan.vertices()[4].u, 4) << "left on the page";
    EXPECT_EQ(plan.quads_off_sheets(), 1);

    frame(plan, quads_over({{0, 0, 8, 8}, {8, 0, 16, 8}}, rt::ripple_shader{}, {0, 0, 8, 8}));
    EXPECT_EQ(plan.runs(0).front().sheet, sheet_plan::own_texture) << "a quad beyond the limits' picture";
    // The count carries on across frames: one from the straddling quad before, plus both quads
    // here, since the whole batch stays on the page.
    EXPECT_EQ(plan.quads_off_sheets(), 3);
}

TEST_F(plan_test, a_sheet_is_let_go_once_every_picture_on_it_stayed_flushed_and_unused) {
    sheet_plan plan(assets, small_side);
    const rt::draw_list tile = quads_over({{0, 0, 8, 8}});
    const rt::draw_list block = quads_over({{32, 0, 40, 8}});
    frame(plan, tile);
    frame(plan, block);
    // Drawing one frame of the tile places both, so two sheets for the tile and one for the block
    // make three.
    EXPECT_EQ(live_sheets(plan), 3);

    rt::draw_list flush = block;
    flush.hints.push_back({page, false});
    frame(plan, flush);
    // The block is drawn in each of these frames and the tile in none, so just the tile's pictures
    // go unused long enough.
    for (int idle = 0; idle < platform::holding::frames_before_release; ++idle) frame(plan, block);
    EXPECT_EQ(live_sheets(plan), 1) << "the block, still drawn, keeps its sheet; the tile's two are let go";
    EXPECT_EQ(frame(plan, tile).size(), 2U) << "placed again";
    EXPECT_EQ(live_sheets(plan), 3) << "on sheets made anew";
}

} // namespace
