/*
 * Opens pads as SDL announces them and writes their state into the snapshot entry that has the
 * same number as their slot. An event is matched to its slot by the pad's instance id, then read
 * through SDL's standard layout, or as raw axes and buttons where SDL has no such layout. Slot and
 * snapshot entry are reset together when the pad goes.
 */
#include "platform/input/pad_reader.h"

#include "platform/input/key_codes.h"

#include <algorithm>

namespace platform {
namespace {

/// How far a trigger goes in before it counts as a button that is down.
constexpr double trigger_travel = 0.5;

// The raw range is -32768 to 32767, so the lowest value would come out just below -1 without the
// limit.
double axis_value(Sint16 raw) {
    return std::max(-1.0, static_cast<double>(raw) / SDL_JOYSTICK_AXIS_MAX);
}

void move_axis(rt::pad_state& pad, int axis, double value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.stick.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad.stick.y = value; break;
    // SDL's triggers run from 0 to 32767, so 16384 is the first raw value that counts as down.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.set(rt::pad::left_trigger, value > trigger_travel); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.set(rt::pad::right_trigger, value > trigger_travel); break;
    default: break;
    }
}

void handle_standard(const SDL_Event& event, rt::pad_state& pad) {
    if (event.type == SDL_CONTROLLERAXISMOTION)
        move_axis(pad, event.caxis.axis, axis_value(event.caxis.value));
    else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP)
        pad.set(pad_code(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                event.cbutton.state == SDL_PRESSED);
}

/// The first two axes of an unknown layout are taken for its left stick.
void handle_raw(const SDL_Event& event, rt::pad_state& pad) {
    // Raw axes 0 and 1 have the same numbers as SDL's LEFTX and LEFTY, so move_axis serves both
    // kinds of pad.
    if (event.type == SDL_JOYAXISMOTION && event.jaxis.axis <= SDL_CONTROLLER_AXIS_LEFTY)
        move_axis(pad, event.jaxis.axis, axis_value(event.jaxis.value));
    else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP)
        pad.set(event.jbutton.button, event.jbutton.state == SDL_PRESSED);
}

/// -1 for an event that isn't from a connected pad.
SDL_JoystickID sender_of(const SDL_Event& event) {
    // SDL_JOYDEVICEADDED is left out because its `which` is a device index, not an instance id.
    switch (event.type) {
    case SDL_JOYDEVICEREMOVED: return event.jdevice.which;
    case SDL_JOYAXISMOTION: return event.jaxis.which;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: return event.jbutton.which;
    case SDL_CONTROLLERAXISMOTION: return event.caxis.which;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return event.cbutton.which;
    default: return -1;
    }
}

} // namespace

pad_reader::pad_reader() {
    // Should this fail there are simply no pads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

pad_reader::~pad_reader() {
    // Pads must be closed while the subsystem still runs; the members' own destruction would come
    // after it has quit.
    for (device& slot : slots_) slot = {};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void pad_reader::handle(const SDL_Event& event, rt::input_snapshot& devices) {
    if (event.type == SDL_JOYDEVICEADDED) plug_in(event.jdevice.which, devices);
    const int slot = slot_of(sender_of(event));
    if (slot < 0) return;

    if (event.type == SDL_JOYDEVICEREMOVED) {
        slots_[slot] = {};
        devices.pads[slot] = {};
    } else if (slots_[slot].standard) {
        // SDL sends raw joystick events for such a pad too. They match nothing in handle_standard,
        // so a press isn't counted twice.
        handle_standard(event, devices.pads[slot]);
    } else {
        handle_raw(event, devices.pads[slot]);
    }
}

void pad_reader::plug_in(int device_index, rt::input_snapshot& devices) {
    const auto free = std::ranges::find_if(slots_, [](const device& slot) { return !slot.joystick; });
    // A pad that already has a slot isn't opened again, and one that finds no free slot is
    // ignored.
    if (free == slots_.end() || slot_of(SDL_JoystickGetDeviceInstanceID(device_index)) >= 0) return;
    free->joystick.reset(SDL_JoystickOpen(device_index));
    if (!free->joystick) return;
    // If this opening fails, `standard` stays null and the pad is read as raw.
    if (SDL_IsGameController(device_index)) free->standard.reset(SDL_GameControllerOpen(device_index));
    devices.pads[free - slots_.begin()].connected = true;
}

int pad_reader::slot_of(SDL_JoystickID id) const {
    // Empty slots must be passed over: SDL gives -1 as the id of a null joystick, which would
    // match the -1 of an event without a sender.
    for (int slot = 0; slot < rt::pad::slots; ++slot)
        if (slots_[slot].joystick && SDL_JoystickInstanceID(slots_[slot].joystick.get()) == id) return slot;
    return -1;
}

} // namespace platform
