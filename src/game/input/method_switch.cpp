/*
 * Counts how long the trigger of another control method is held, and changes to that method once
 * the count is full. Each update looks at the devices afresh: with a trigger down it counts on,
 * without one it falls back to idle. The same count drives the drawing, as the box shows only
 * while it is not idle and the bar grows with it. A completed switch is saved with the settings at
 * once.
 */
#include "game/input/method_switch.h"

#include "game/game.h"
#include "game/input/button_polling.h"
#include "game/presentation/palette.h"
#include "game/presentation/text_box.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <cmath>

namespace nilo {
namespace {

constexpr int hold_frames = 60;

struct captions {
    std::string_view trigger;
    std::string_view name;
};

// The rows follow the order of control_method, as does the list in asked_for.
constexpr by_enum<control_method, captions> captions_by_target{{{
    {"Enter Key Detected:", "Switching To Keyboard Controls"},
    {"A Button Detected:", "Switching To Gamepad Controls"},
    {"LClick/Touch Detected:", "Switching To Touchscreen Controls"},
}}};

/// The first other method whose trigger is down. The triggers are fixed, whatever the bindings.
std::optional<control_method> asked_for(const game& played, pointer_zone under_pointer) {
    const rt::input_snapshot& devices = played.world().input();
    const controls_record& controls = played.data.controls;
    // The pointer counts only where nothing lies under it, so dragging the volume knob asks for no
    // switch.
    const by_enum<control_method, bool> triggered{{
        devices.keyboard[rt::key::enter].down(),
        devices.pad_in(controls.con_gamepaddevice)[rt::pad::a].down(),
        devices.pointers[0].button.down() && under_pointer == pointer_zone::nothing,
    }};
    for (const control_method method : every<control_method>)
        if (method != controls.con_method && triggered[method]) return method;
    return std::nullopt;
}

} // namespace

bool method_switch::update(game& played, pointer_zone under_pointer) {
    const std::optional<control_method> wanted = asked_for(played, under_pointer);
    // The count starts at -1, so 61 calls bring it to 60 and the next one switches.
    if (wanted && frames_held_ < hold_frames) {
        target_ = *wanted;
        ++frames_held_;
        return false;
    }

    frames_held_ = idle;
    if (!wanted) return false;
    // The trigger is still down; without this it would count as a fresh press under the new
    // method.
    suppress_buttons(played.data.common);
    played.data.controls.con_method = *wanted;
    played.saves.save_settings();
    return true;
}

void method_switch::draw(rt::canvas& target, const common_record& common) const {
    if (!pending()) return;
    const auto& [trigger, name] = captions_by_target[target_];
    const double zoom = common.game_scale;
    const rt::corner_colours sheen = rt::sheen(palette::dream_blue);
    // The box is laid out in view pixels from the middle of the window.
    const auto at = [&](double across, double down) {
        return rt::vec2{common.win_width / 2 + across * zoom, common.win_height / 2 + down * zoom};
    };
    const auto caption = [&](std::string_view text, rt::font_id font, double top) {
        // Centred 1.5 view pixels right of the middle: a text 103 wide starts at -50.
        target.text(at((3 - target.text_width(text, font)) / 2, top), text,
                    {.font = font, .align = rt::align::left, .colours = sheen, .scale = {zoom, zoom}});
    };

    const double reach = target.text_width(name, fnt::large_1x) / 2;
    const rt::vec2 corner = at(3 - reach, -21);
    draw_text_box(target, {.size = box_size::huge,
                           .left = corner.x,
                           .right = at(reach - 3, 0).x,
                           .top = corner.y,
                           .scale = zoom});
    caption(name, fnt::large_1x, -3);
    caption(trigger, fnt::small_1x, -16);

    const rt::vec2 trough = at(2 - reach, 23);
    const rt::vec2 trough_end = at(reach - 2, 33);
    // In window pixels, and equal to the trough's width at a count of 60. With a reach of 102 and
    // a zoom of 2 the trough is 400 wide, and a count of 30 fills 200.
    const double filled = std::floor((2 * reach - 4) * frames_held_ * zoom / hold_frames);
    target.rectangle(at(0.5 - reach, 22), at(reach - 0.5, 34), {.colours = palette::night_blue});
    target.rectangle(trough, trough_end, {.colours = rt::black});
    target.rectangle(trough, {trough.x + filled, trough_end.y}, {.colours = sheen});
}

} // namespace nilo
