#include "game/bonus/race/race_box.h"

#include "game/bonus/corner_box.h"
#include "ids/fonts.h"

#include <array>
#include <fmt/core.h>
#include <string_view>

namespace nilo {
namespace {

constexpr int tenths_a_second = 10;
constexpr std::string_view unstarted_clock = "__._s";

// Strip pixels: the place as a big figure and its ending, then the two times with their labels.
constexpr rt::vec2 place_figure{468, 14};
constexpr rt::vec2 first_ending{479, 13};
constexpr rt::vec2 second_ending{485, 13};
constexpr double labels_left = 517;
constexpr double times_right = 621;
constexpr corner_box frame{.left = 468, .right = 616};

} // namespace

std::string race_time_text(int tenths) {
    return fmt::format("{}.{}s", tenths / tenths_a_second, tenths % tenths_a_second);
}

void draw_race_box(rt::canvas& target, const common_record& common, const race_standing& standing) {
    const std::string best = race_time_text(standing.best);
    // Only the running clock is blank before the start; the best time always reads as a time.
    const std::string time =
        standing.time == 0 ? std::string(unstarted_clock) : race_time_text(standing.time);
    const std::array texts{
        strip_text{standing.first ? "1" : "2", place_figure, fnt::large_2x},
        strip_text{standing.first ? "st" : "nd", standing.first ? first_ending : second_ending,
                   fnt::large_1x},
        strip_text{"Best:", {labels_left, corner_box::upper_row}, fnt::large_1x},
        strip_text{"Time:", {labels_left, corner_box::lower_row}, fnt::large_1x},
        strip_text{best, {times_right, corner_box::upper_row}, fnt::large_1x, rt::align::right},
        strip_text{time, {times_right, corner_box::lower_row}, fnt::large_1x, rt::align::right},
    };
    corner_box box = frame;
    box.alpha = standing.alpha;
    box.draw(target, common, texts);
}

} // namespace nilo
