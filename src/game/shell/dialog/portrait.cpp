/*
 * Turns an emotion's word into a picture and a motion that the following frames play out. A word's
 * position in the table is the picture's number, and its reaction sets a sideways run, a jump or
 * both, which move() then uses up frame by frame. Run and jump are speeds and the offset is a
 * place: feel() clears the speeds but keeps the place, so the next reaction starts from where the
 * portrait stands.
 */
#include "game/shell/dialog/portrait.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

enum class slide { none, home, away, toward };

struct reaction {
    slide direction;
    bool hops;
};

constexpr reaction settle{slide::home, false}, hop{slide::none, true};
constexpr reaction retreat{slide::away, false}, recoil{slide::away, true};
constexpr reaction advance{slide::toward, false}, pounce{slide::toward, true};

struct emotion_row {
    std::string_view word;
    reaction motion;
};

/// In the order of the faces' pictures.
constexpr emotion_row emotions[] = {
    {"afraid", recoil},     {"agreed", settle},        {"amazed", hop},           {"angry", advance},
    {"bored", settle},      {"confused", settle},      {"depressed", retreat},    {"determined", advance},
    {"devastated", recoil}, {"disappointed", retreat}, {"disgusted", retreat},    {"distracted", retreat},
    {"eager", pounce},      {"embarrassed", hop},      {"flabbergasted", recoil}, {"furious", advance},
    {"goofy", advance},     {"happy", settle},         {"hostile", advance},      {"hurt", settle},
    {"nervous", retreat},   {"neutral", settle},       {"overjoyed", hop},        {"pensive", advance},
    {"respect", settle},    {"sad", settle},           {"serious", advance},      {"smug", advance},
    {"surprised", recoil},  {"terrified", recoil},     {"tired", settle},         {"waving", advance},
};

constexpr double hop_speed = -6, gravity = 0.4;
constexpr double slide_speed = 3, friction = 0.1;

} // namespace

void portrait::enter(std::string_view emotion) {
    jump_ = run_ = 0;
    offset_ = {};
    last_emotion_ = "neutral";
    current_emotion_ = emotion;
    react();
}

void portrait::feel(std::string_view emotion) {
    jump_ = run_ = 0;
    last_emotion_ = current_emotion_;
    current_emotion_ = emotion;
}

void portrait::react_to_change() {
    if (last_emotion_ == current_emotion_) return;
    last_emotion_ = current_emotion_;
    react();
}

void portrait::react() {
    const auto* row = std::find_if(std::begin(emotions), std::end(emotions),
                                   [&](const emotion_row& each) { return each.word == current_emotion_; });
    if (row == std::end(emotions)) return;
    frame_ = static_cast<int>(row - emotions);

    const auto [direction, hops] = row->motion;
    if (direction == slide::home && offset_.x != 0) run_ = -slide_speed * rt::sign(offset_.x);
    if (direction == slide::away || direction == slide::toward) {
        // On the left away_ is -1, so there a retreat runs at -3 and an advance at 3.
        const int heading = direction == slide::away ? away_ : -away_;
        // This skips the hop as well, so a recoil on the far side changes only the face.
        if (offset_.x * heading > 0) return; // It is over there already.
        run_ = slide_speed * heading;
    }
    if (hops) jump_ = hop_speed;
}

void portrait::move() {
    // The height is tested too, since feel() can stop a jump in mid-air and gravity then has to
    // bring the portrait down. A hop starts with heights of -6, -12 and -17.
    if (jump_ != 0 || offset_.y != 0) {
        offset_.y += rt::round(jump_);
        if (offset_.y < 0)
            jump_ += gravity;
        else
            offset_.y = jump_ = 0;
    }

    const int heading = rt::sign(run_);
    const double speed = std::abs(run_);
    // Rounded up, so that the offset stays whole. The speed falls from 3 by 0.1 a frame, which
    // makes a slide of about 60. The way home takes the same steps, so it undoes a finished slide
    // exactly.
    offset_.x += heading * std::ceil(speed);
    run_ = heading * std::max(speed - friction, 0.0);
}

} // namespace nilo
