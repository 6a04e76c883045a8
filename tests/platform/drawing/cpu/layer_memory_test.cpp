/*
 * Checks when a layer's earlier drawing may stand in for a new one, using hand-made draw lists.
 * Each question goes through `draw`, which asks `holds` first and reports `drew` only on a
 * refusal, so the lists drawn earlier set the state that the last answer comes from. Nothing is
 * rendered: passes, lists and bands of rows are all that the memory is given.
 */
#include "platform/drawing/cpu/layer_memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// One pass on the game image of three quads, the middle one at `middle` across; the others stay put
/// unless `moved` shifts all three.
rt::draw_list drawing(float middle, float moved = 0) {
    rt::draw_list list;
    list.passes.push_back({.target = rt::layer::game_image, .batch_count = 1});
    list.batches.push_back({.quad_count = 3});
    for (const float x : {moved, middle + moved, 100 + moved})
        for (const float y : {0.F, 0.F, 10.F, 10.F}) list.vertices.push_back({.x = x, .y = y});
    return list;
}

constexpr platform::band all_rows{0, 10};

/// Draws `rows` of `list` where the memory doesn't hold it, as the renderer does; says whether it was held.
bool draw(platform::layer_memory& memory, const rt::draw_list& list, platform::band rows = all_rows) {
    const rt::pass& pass = list.passes.front();
    if (memory.holds(pass, list, rows)) return true;
    memory.drew(pass, list, rows);
    return false;
}

TEST(layer_memory, holds_only_the_very_list_that_drew_the_layer_last) {
    struct order {
        const char* name;
        std::vector<rt::draw_list> drawn;
        rt::draw_list next;
        bool held;
    };
    // Lists moving from frame to frame, long enough for the memory to stop copying them.
    std::vector<rt::draw_list> moving;
    // Frame n shifts all three quads by n, so no two lists in a row agree, even at their ends.
    for (int frame = 0; frame < 12; ++frame) moving.push_back(drawing(50, static_cast<float>(frame)));
    const auto then = [&](std::vector<rt::draw_list> lists) {
        lists.insert(lists.begin(), moving.begin(), moving.end());
        return lists;
    };
    // A new memory holds a list after one drawing. After the twelve moving lists, even the very
    // last one is refused when it comes again, and it takes a second still frame to be held once
    // more.
    for (const order& each : std::vector<order>{
             {"drawn alike", {drawing(50)}, drawing(50), true},
             {"its middle moved", {drawing(50)}, drawing(60), false},
             {"an older list", {drawing(50), drawing(60)}, drawing(50), false},
             {"after moving, the last list again", moving, moving.back(), false},
             {"after moving, the outline again with its middle moved", then({drawing(50), drawing(60)}),
              drawing(70), false},
             {"after moving, still for a frame", then({drawing(50), drawing(50)}), drawing(50), true},
         }) {
        platform::layer_memory memory;
        for (const rt::draw_list& list : each.drawn) draw(memory, list);
        EXPECT_EQ(draw(memory, each.next), each.held) << each.name;
    }
}

TEST(layer_memory, a_list_read_from_a_layer_drawn_since_is_not_held) {
    rt::draw_list list = drawing(50);
    list.batches.front().texture = rt::texture_ref::of_layer(rt::layer::shared_surface);
    const rt::pass shared{.target = rt::layer::shared_surface};
    platform::layer_memory memory;
    draw(memory, list);
    // The game image's own list stays the same, but what it reads has changed, so the next
    // question is refused. That refusal draws it again, and the one after is held until the layer
    // is `lost`.
    memory.drew(shared, list, all_rows);
    EXPECT_FALSE(draw(memory, list));
    EXPECT_TRUE(draw(memory, list));
    memory.lost(rt::layer::game_image);
    EXPECT_FALSE(draw(memory, list));
}

TEST(layer_memory, holds_a_list_only_over_rows_that_it_drew) {
    struct rows {
        const char* name;
        platform::band next;
        bool held;
    };
    // Bands leave out their end: {5, 5} has no rows at all, while {2, 9} asks for row 8, which {2,
    // 8} didn't draw.
    for (const rows& each : {rows{"the same rows", {2, 8}, true},
                             {"fewer", {3, 7}, true},
                             {"none", {5, 5}, true},
                             {"one more above", {1, 8}, false},
                             {"one more below", {2, 9}, false},
                             {"all", all_rows, false}}) {
        platform::layer_memory memory;
        draw(memory, drawing(50), {2, 8});
        EXPECT_EQ(draw(memory, drawing(50), each.next), each.held) << each.name;
    }
}

} // namespace
