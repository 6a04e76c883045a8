/*
 * Pins down arithmetic, colour mixing, text forms, random draws and key states by example.
 * Expected values are exact, the sines down to their bits, so a change in rounding or in the order
 * of operations shows up here. The tests share no state.
 */
#include "runtime/drawing/colour.h"
#include "runtime/input.h"
#include "runtime/numbers.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <vector>

namespace rt {
namespace {

// Halves go to the even neighbour, and div drops the fraction, so -7 / 2 is -3. Adding 360 to
// -1e-20 rounds to 360 itself, which wrap must turn into 0. y grows downwards, so 270 points to
// positive y. Hues span 255: 85 is a third of the circle, pure green.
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

TEST(numbers, sines_are_exact_at_whole_half_turns_and_the_library_s_elsewhere) {
    const auto library_sine = [](double angle) {
        return std::fmod(angle, 180) == 0 ? 0 : std::sin(angle * std::numbers::pi / 180);
    };
    const auto library_cosine = [](double angle) {
        return std::fmod(angle + 90, 180) == 0 ? 0 : std::cos(angle * std::numbers::pi / 180);
    };
    // Comparing bits tells -0.0 from 0.0, which == does not, and lets NaN match NaN.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    std::vector<double> angles{-0.0, 1e-300, 0x1p52, 0x1p52 - 180, 0x1p53, 1e300, INFINITY, -INFINITY, NAN};
    // The doubles next to each zero must get the library's value, not an exact 0.
    for (int turns = -360; turns <= 360; ++turns)
        for (const double near : {180.0 * turns, 180.0 * turns + 90, 180.0 * (1LL << 40) * turns})
            angles.insert(angles.end(),
                          {near, std::nextafter(near, -INFINITY), std::nextafter(near, INFINITY)});
    for (const double angle : angles) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(bits(sin_degrees(angle)), bits(library_sine(angle)));
        EXPECT_EQ(bits(cos_degrees(angle)), bits(library_cosine(angle)));
        const vec2 step = polar(2, angle);
        EXPECT_EQ(bits(step.x), bits(2 * library_cosine(angle)));
        EXPECT_EQ(bits(step.y), bits(-2 * library_sine(angle)));
    }
}

TEST(colour, mixes_each_channel_rounded_halves_to_even_and_bounded) {
    // Levels of one half each, below and above the channels' bounds: each channel stays in its place.
    EXPECT_EQ(mix(rgb(0x000000), rgb(0x010305), 0.5), rgb(0x000202));
    EXPECT_EQ(mix(rgb(0x102030), rgb(0x30A010), 0.25), rgb(0x184028));
    EXPECT_EQ(mix(rgb(0x00FF80), rgb(0xFF0080), 2), rgb(0xFF0080));
    EXPECT_EQ(mix(rgb(0x00FF80), rgb(0xFF0080), -1), rgb(0x00FF80));
    // Red reaches 300 and is held to 255; green falls to -100 and blue to -127.5, both held to 0.
    EXPECT_EQ(mix(rgb(0x00C8FF), rgb(0xC80000), 1.5), rgb(0xFF0000));
    // A level that is not a number is nothing, as nothing times infinity is.
    EXPECT_EQ(mix(rgb(0x80FF10), rgb(0x102030), NAN), black);
    // The blues are equal, so their difference of 0 times infinity is NaN, and blue becomes 0.
    EXPECT_EQ(mix(rgb(0x00FF80), rgb(0xFF0080), INFINITY), rgb(0xFF0000));
}

TEST(numbers, read_as_text_without_padding) {
    for (const auto& [value, text] :
         {std::pair{-0.0, "0"}, {12.0, "12"}, {1.5, "1.50"}, {-2.0 / 3, "-0.67"}, {1e9, "1000000000"}})
        EXPECT_EQ(to_text(value), text);
}

TEST(numbers, times_pad_their_seconds) {
    EXPECT_EQ(time_text(599), "9:59");
    // The half second is dropped: rounding 65.5 to even would give 1:06.
    EXPECT_EQ(time_text(65.5), "1:05");
    EXPECT_EQ(time_text(0.4), "0:00");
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
    // B is still held from the frame before, so setting it again is no new press.
    input.keyboard.set('B', true);
    EXPECT_FALSE(input.keyboard['A'].down());
    EXPECT_TRUE(input.keyboard['B'].down());
    EXPECT_FALSE(input.keyboard.any_pressed());
}

} // namespace
} // namespace rt
