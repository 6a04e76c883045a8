/*
 * Draws the title picture with its demo sign, two links, method plates and button prompts, and
 * animates the sign's size. title_alpha is set from outside and multiplied into whatever is drawn
 * here, so the whole card fades as one. The pointer's zone and the control method come in with
 * each draw: the first reddens a link, the second selects the prompts and leaves out the plate of
 * the method in use.
 */
#include "game/frontend/title_card.h"

#include "game/frontend/web_links.h"
#include "game/presentation/palette.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/input.h"

namespace nilo {
namespace {

constexpr rt::vec2 art_at{340, 216}, sign_at{305, 395};
// From 1 to 1.1 in steps of 0.005 takes the sign about 20 frames each way.
constexpr double sign_angle = 10, sign_step = 0.005, largest_sign = 1.1;

// A plate's label frame is the control method that it offers, or this.
constexpr int credits_label = 3;
constexpr rt::vec2 credits_plate_at{28, 356}, first_method_plate_at{28, 438}, plate_pitch{82, 0};
/// Of everything but the one prompt that matters.
constexpr double aside_alpha = 0.5;

constexpr rt::vec2 credits_hint_at{65, 404}, confirm_hint_at{340, 470};
constexpr key_hint confirm_key[] = {{rt::key::enter, confirm_hint_at}};
constexpr key_hint confirm_button[] = {{rt::pad::start, confirm_hint_at}};

// Up for the credits, and what switches to each other method. Touch takes a click, which has no picture.
constexpr key_hint keyboard_asides[] = {{rt::key::up, credits_hint_at}, {rt::pad::a, {82, 486}}};
constexpr key_hint gamepad_asides[] = {{rt::pad::up, credits_hint_at}, {rt::key::enter, {65, 497}}};
constexpr key_hint touch_asides[] = {gamepad_asides[0], gamepad_asides[1], {rt::pad::a, {164, 486}}};
// Indexed by control method, so the rows must stand in that enumeration's order. The spans only
// point at the tables above, which last as long as the program.
constexpr by_enum<control_method, std::span<const key_hint>> asides{
    {{keyboard_asides, gamepad_asides, touch_asides}}};

struct link_place {
    pointer_zone zone;
    rt::vec2 text_at;
};
constexpr link_place website_link{pointer_zone::website, {512, 478}};
constexpr link_place privacy_link{pointer_zone::privacy, {538, 497}};

void draw_link(rt::canvas& target, const link_place& link, std::string_view text, pointer_zone under_pointer,
               double alpha) {
    constexpr double underline_drop = 11;
    constexpr rt::vec2 rim{1, 1};
    const rt::colour colour = under_pointer == link.zone ? rt::rgb(0xFF0000) : palette::dream_blue;
    // The line runs under the letters shown and no further, however long the address that the build was
    // given.
    const rt::vec2 from = link.text_at + rt::vec2{0, underline_drop};
    // For a text 60 wide at x 512, the line runs from 512 to 512 + 59 = 571, and the black rim
    // reaches one further on every side.
    const rt::vec2 to = from + rt::vec2{target.text_width(text, fnt::small_1x) - 1, 0};
    // The rim goes down first, as a slightly larger black rectangle that the coloured line later
    // covers except at its edge.
    target.rectangle(from - rim, to + rim, {.colours = rt::black, .alpha = alpha});
    target.text(link.text_at, text,
                {.font = fnt::small_1x,
                 .align = rt::align::left,
                 .colours = colour,
                 .alpha = alpha,
                 .outlined = true});
    // Last, or the letters' rim would hide it.
    target.rectangle(from, to, {.colours = colour, .alpha = alpha});
}

} // namespace

void title_card::pulse() {
    // Tests whether there is room left in the current direction. At a limit the frame is spent on
    // turning round, with the size unchanged, so a last step that overshoots slightly does no
    // harm.
    if (swelling_ ? demo_scale_ < largest_sign : demo_scale_ > 1)
        demo_scale_ += swelling_ ? sign_step : -sign_step;
    else
        swelling_ = !swelling_;
}

void title_card::draw(rt::canvas& target, const hint_context& hints, pointer_zone under_pointer) const {
    target.sprite(spr::ui_gui_title, 0, art_at, {.alpha = title_alpha});
    if (with_demo_sign_)
        target.sprite(spr::ui_gui_demosign, 0, sign_at,
                      {.scale = {demo_scale_, demo_scale_}, .angle = sign_angle, .alpha = title_alpha});
    draw_link(target, website_link, website_text(), under_pointer, title_alpha);
    draw_link(target, privacy_link, "privacypolicy", under_pointer, title_alpha);

    // The plates come before the prompts, whose key pictures would otherwise be covered where they
    // meet.
    draw_plates(target, hints.method);
    // The two alphas multiply: with the title at 0.6, these prompts are drawn at 0.3 and the
    // confirm prompt at 0.6.
    draw_hints(target, asides[hints.method], hints.clock, {.alpha = aside_alpha * title_alpha});
    draw_hints(target, hints, confirm_key, confirm_button, {.alpha = title_alpha});
}

void title_card::draw_plates(rt::canvas& target, control_method in_use) const {
    const auto draw_plate = [&](rt::vec2 at, int label) {
        target.sprite(spr::ui_gui_switch_bg, 0, at, {.alpha = title_alpha});
        target.sprite(spr::ui_gui_switch_text, label, at, {.alpha = aside_alpha * title_alpha});
    };
    draw_plate(credits_plate_at, credits_label);
    rt::vec2 at = first_method_plate_at;
    for (const control_method other : every<control_method>) {
        // The place advances only for a plate that is drawn, so no gap is left: with the second
        // method in use, the first stands at x 28 and the third at 28 + 82 = 110.
        if (other == in_use) continue;
        draw_plate(at, index_of(other));
        at += plate_pitch;
    }
}

} // namespace nilo
