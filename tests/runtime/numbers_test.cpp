#include "runtime/drawing/colour.h"
#include "runtime/input.h"
#include "runtime/numbers.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <set>

namespace rt {
namespace {

TEST(numbers, round_wrap_and_turn_as_the_rules_count_on) {
    EXPECT_EQ(round(2.5), 2);
    EXPECT_EQ(round(-3.5), -4);
    EXPECT_EQ(div(-7, 2), -3);
    EXPECT_EQ(wrap(-1e-20, 360), 0);
    EXPECT_EQ(angle_difference(0, 180), 180);
    EXPECT_EQ(angle_difference(10, 350), 20);
    EXPECT_EQ(direction({}, {0, 5}), 270);
    EXPECT_EQ(polar(3, 90), (vec2{0, -3}));
    EXPECT_EQ(hsv(85, 255, 255), rgb(0x00FF00));
    EXPECT_EQ(hsv(255, 127.5, 200), rgb(0xC86464));
}

TEST(numbers, read_as_text_without_padding) {
    for (const auto& [value, text] :
         {std::pair{-0.0, "0"}, {12.0, "12"}, {1.5, "1.50"}, {-2.0 / 3, "-0.67"}, {1e9, "1000000000"}})
        EXPECT_EQ(to_text(value), text);
}

TEST(random_source, integers_include_both_ends) {
    random_source random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) seen.insert(random.integer(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(input_snapshot, keeps_a_short_tap_and_ignores_auto_repeat) {
    input_snapshot input;
    input.keyboard.set('A', true);
    input.keyboard.set('A', false);
    input.keyboard.set('B', true);
    EXPECT_TRUE(input.keyboard['A'].down() && input.keyboard['A'].pressed());
    input.next_frame();
    input.keyboard.set('B', true);
    EXPECT_FALSE(input.keyboard['A'].down());
    EXPECT_TRUE(input.keyboard['B'].down());
    EXPECT_FALSE(input.keyboard.any_pressed());
}

} // namespace
} // namespace rt
