#include "game/bonus/quiz/stage.h"

#include "ids/art_quiz.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/registry.h"

namespace nilo {
namespace {

/// A seat of the studio audience. Its dreamer has a face and a colour of its own and shifts in its seat now
/// and then.
class ao_qvt_chair final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_qvt_chair"};

private:
    enum timer { fidget };
    static constexpr int faces = 12;
    static constexpr int fidget_period = 300;
    static constexpr double face_rise = 20;
    static constexpr int darkest = 51;
    static constexpr int fullest = 255;

    void on_create() override {
        sprite = spr::ao_qvt_chair;
        image_speed = 0;
        audience_index_ = random().integer(0, faces - 1);
        const int hue = random().integer(0, fullest);
        const int saturation = random().integer(darkest, fullest);
        const int value = random().integer(darkest, fullest);
        audience_color_ = rt::hsv(hue, saturation, value);
        timers.arm(fidget, random().integer(1, fidget_period));
    }

    // Placed seats stand in rows of twelve, and each goes a little further back than the last, so that the
    // faces above them overlap in order. Nothing else makes a seat, so those already here are those before
    // it.
    void on_placed(const rt::properties& /*given*/) override {
        depth += seat_raise(world().count<ao_qvt_chair>() - 1);
    }

    void on_timer(int /*fired*/) override {
        audience_offset_ = random().choose({-1, 0, 1});
        timers.arm(fidget, fidget_period);
    }

    void on_draw(rt::canvas& target) override {
        target.sprite(spr::ao_qvt_audience, audience_index_, {x, y + audience_offset_ - face_rise},
                      {.tint = audience_color_});
        draw_self(target);
    }

    int audience_index_ = 0;
    int audience_offset_ = 0; ///< A pixel up or down, or none.
    rt::colour audience_color_ = rt::white;
};

} // namespace

// Both stay on the picture they are given: a lamp that flickered between the answers would tell a wrong
// story.
void score_light::on_create() {
    sprite = spr::ao_qvt_score;
    image_speed = 0;
    show(score_frame::unlit);
}

void register_quiz_stage(rt::registry& kinds) {
    kinds.add<ao_qvt_chair>();
    for (const rt::kind* light : {&score_light::left_kind, &score_light::right_kind})
        kinds.add(*light, [light] { return std::make_unique<score_light>(*light); });
}

} // namespace nilo
