/*
 * Sets the dreamer's tile body against hand-filled cells and a platform object and checks, to the
 * pixel, where it stops and what it takes for ground. Cells are 32 pixels square. Some cases move
 * the body and read its position, others only ask it or the tile layer a question. A filled cell
 * stays filled within a test, so the loops and helpers write every cell they use again.
 */
#include "game/bodies/platform_parent.h"
#include "game/player/stage.h"

namespace nilo::testing {
namespace {

using tiles = stage;
using enum platform_tile_kind;

// A bare platform that takes the player's hitbox as its shape and records being stepped on.
// `trodden` is never cleared, so it tells whether that has happened at all.
class plank final : public ao_platform_parent {
public:
    static constexpr rt::kind class_kind{"plank", &ao_platform_parent::class_kind};
    bool trodden = false;

private:
    void on_create() override { mask = spr::pc_all_hitbox_player; }
    void on_trodden() override { trodden = true; }
};

TEST_F(tiles, the_uphill_foot_decides_on_a_slope) {
    struct footing {
        platform_tile_kind left_cell, right_cell;
        double left_foot; // From the left cell's edge. The feet are 25 apart.
        double depth;     // Of the first row in the cells that is ground.
    };
    // The higher ground wins. In the third row the right foot is 4 + 25 = 29 into an upward slope,
    // whose ground starts 32 - 29 = 3 down. In the last, the left foot meets ground at 20 and the
    // right one, 13 into its cell, at 32 - 13 = 19, so 19 holds.
    const footing table[] = {
        {empty, slope_down, 20, 0}, {slope_down, empty, 4, 4},     {slope_up, empty, 4, 3},
        {slope_up, empty, 20, 0},   {slope_up, slope_down, 20, 0}, {slope_down, slope_up, 20, 19},
    };
    tile_body& body = player().body;
    for (const footing& row : table) {
        fill({320, 320, 352, 352}, row.left_cell);
        fill({352, 320, 384, 352}, row.right_cell);
        player().stand_at({320 + row.left_foot - body.left_bb, 300});
        body.move_down(64);
        // `bottom_bb` is the body's own last row, so the ground begins one below it.
        EXPECT_EQ(player().y + body.bottom_bb + 1, 320 + row.depth) << &row - table;
        EXPECT_TRUE(body.on_ground());
    }
}

TEST_F(tiles, a_one_way_cell_holds_only_from_above) {
    fill({320, 320, 384, 352}, one_way);
    tile_body& body = player().body;
    // Feet at 319 rest on the cell's first row, 320. One pixel lower they are inside the cell,
    // which then no longer bears them.
    player().stand_at({352, 319});
    EXPECT_TRUE(body.on_ground());
    EXPECT_FALSE(body.check_passthrough(body.bottom_bb + 1));
    player().stand_at({352, 320});
    EXPECT_FALSE(body.on_ground());

    const rt::tile_layer& layer = world().room().tiles;
    EXPECT_TRUE(check_platform(layer, {330, 320}));
    EXPECT_FALSE(check_platform(layer, {330, 321}));
    EXPECT_FALSE(check_solid(layer, {330, 320}));
}

TEST_F(tiles, movers_take_whole_pixels_and_meet_only_facing_slopes_at_the_diagonal) {
    tile_body& body = player().body;
    player().move_to({400.5, 367}); // The top row is 10 pixels into its cell.
    body.move_left(-3);
    body.move_left(2.5);
    // The two calls together shift him exactly three pixels, and the half in his x is kept.
    EXPECT_EQ(player().x, 397.5);

    fill({320, 320, 352, 352}, ceiling_left);
    player().x = 400;
    body.move_left(100);
    // Ten rows down, this ceiling fills the columns up to 32 - 10 = 22, so the left side stops at
    // 23.
    EXPECT_EQ(player().x + body.left_bb, 320 + 23);
    player().x = 280;
    body.move_right(100);
    EXPECT_EQ(player().x + body.right_bb, 319);
}

TEST_F(tiles, a_side_line_skips_an_inner_probe_that_repeats_its_far_end) {
    // The box's right side is probed at y - 37, y - 5, y + 13 and y + 45.
    tile_body& body = player().body;
    const auto blocked_with = [&](platform_tile_kind upper, platform_tile_kind lower, double x) {
        fill({352, 320, 384, 352}, upper);
        fill({352, 384, 384, 416}, lower);
        player().move_to({x - body.right_bb - 1, 350});
        return body.check_side(body.right_bb + 1);
    };
    // With y at 350 the second probe is at 345, 25 into the upper cell, and the last at 395, 11
    // into the lower. At x 372, 20 into the cells, slope ground starts 20 down: the second probe
    // would be blocked, the last is not.
    EXPECT_TRUE(blocked_with(solid, empty, 352));
    // A slope cell under the second probe is taken for more of the slope that the bottom probe meets.
    EXPECT_FALSE(blocked_with(slope_down, slope_down, 372));
    EXPECT_TRUE(blocked_with(slope_down, slope_down, 352));
    EXPECT_TRUE(blocked_with(slope_down, empty, 372));
}

TEST_F(tiles, a_point_on_a_slopes_diagonal_is_blocked) {
    const rt::tile_layer& layer = world().room().tiles;
    const auto blocked = [&](platform_tile_kind kind, rt::vec2 inside) {
        fill({320, 320, 352, 352}, kind);
        return tile_probe(layer, rt::vec2{320, 320} + inside).blocked({.by_diagonal = {kind}});
    };
    // The diagonal itself is solid. A downward slope fills y >= x and an upward one x + y >= 32;
    // the ceilings fill the other side of the same lines.
    EXPECT_TRUE(blocked(slope_down, {10, 10}));
    EXPECT_FALSE(blocked(slope_down, {11, 10}));
    EXPECT_TRUE(blocked(slope_up, {10, 22}));
    EXPECT_FALSE(blocked(slope_up, {10, 21}));
    EXPECT_TRUE(blocked(ceiling_left, {10, 22}));
    EXPECT_FALSE(blocked(ceiling_left, {10, 23}));
    EXPECT_TRUE(blocked(ceiling_right, {10, 10}));
    EXPECT_FALSE(blocked(ceiling_right, {9, 10}));
}

TEST_F(tiles, a_platform_object_bears_anyone_but_notices_only_the_standing_dreamer) {
    plank& platform = world().create<plank>({320, 500}, 0);
    const double top = platform.shape().bounds().top;

    post& other = place_post({320, top});
    EXPECT_TRUE(tile_body(other).on_ground());
    other.remove();
    EXPECT_FALSE(platform.trodden);

    player().stand_at({320, top - 50});
    // One frame first lets the fall begin, or the wait for `jumping` to clear could end before it
    // started.
    frames();
    frames_until([&] { return !player().jumping; });
    frames();
    // His bottom row lies on the shape's top itself, not one above it as with a tile.
    EXPECT_EQ(player().y + player().body.bottom_bb, top);
    EXPECT_TRUE(platform.trodden);
}

} // namespace
} // namespace nilo::testing
