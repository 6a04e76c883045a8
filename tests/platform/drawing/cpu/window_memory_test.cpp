/*
 * Checks which window pictures the memory recognises as already showing a given frame.
 * `drawing_at` builds frames that differ only in where their one quad lies, `drew` records a frame
 * against a picture, and `holds` is asked about a picture and a frame together. Each case starts
 * from a memory of its own.
 */
#include "platform/drawing/cpu/layer_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

platform::window_outside drawing_at(float x) {
    platform::window_outside frame;
    frame.clear({{0, 100}, {40, 160}}, 200, 100, 200, {200, 100});
    frame.passes.push_back({.batch_count = 1});
    frame.batches.push_back({.quad_count = 1});
    frame.sources.push_back(0);
    for (const float y : {0.F, 0.F, 10.F, 10.F}) frame.vertices.push_back({.x = x, .y = y});
    return frame;
}

// The two pictures take turns, so each is drawn again from what it showed two frames ago.
TEST(window_memory, holds_a_picture_only_where_it_was_last_drawn_just_so) {
    // Only these elements' addresses are used, as three pictures that can be told apart.
    const std::array<int, 3> pictures{};
    const void* first = &pictures[0];
    const void* second = &pictures[1];
    const void* third = &pictures[2];
    struct order {
        const char* name;
        std::vector<std::pair<const void*, float>> drawn;
        const void* picture;
        float x;
        bool held;
    };
    // In the last case, drawing into a third picture makes the memory let go of the first, the one
    // drawn longest ago.
    for (const order& each : std::vector<order>{
             {"drawn alike", {{first, 5}, {second, 5}}, first, 5, true},
             {"each its own", {{first, 5}, {second, 170}}, first, 5, true},
             {"the other picture's drawing", {{first, 5}, {second, 170}}, second, 5, false},
             {"moved since", {{first, 5}, {first, 170}}, first, 5, false},
             {"never drawn", {{first, 5}}, second, 5, false},
             {"a third picture in place of the older",
              {{first, 5}, {second, 5}, {third, 5}},
              first,
              5,
              false},
         }) {
        platform::window_memory memory;
        for (const auto& [picture, x] : each.drawn) memory.drew(picture, drawing_at(x));
        EXPECT_EQ(memory.holds(each.picture, drawing_at(each.x)), each.held) << each.name;
        memory.forget();
        EXPECT_FALSE(memory.holds(each.picture, drawing_at(each.x))) << each.name << ", forgotten";
    }

    platform::window_outside resized = drawing_at(5);
    resized.width = 300;
    platform::window_outside unclippable = drawing_at(5);
    unclippable.clippable = false;
    // The quad is the same in both, so the refusal must come from the width or from `clippable`
    // alone.
    for (const platform::window_outside& other : {resized, unclippable}) {
        platform::window_memory memory;
        memory.drew(first, drawing_at(5));
        EXPECT_FALSE(memory.holds(first, other));
    }
}

} // namespace
