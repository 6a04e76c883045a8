/*
 * Feeds hand-made SDL events to an input reader and checks the snapshot it fills. The fixture's
 * helpers build key and finger events, `handle` takes them in and `next_frame` ends a frame, so a
 * test decides which events share one. Pads come in another way: `poll` reads them from SDL's
 * joystick state, here that of a virtual pad.
 */
#include "platform/input/input_reader.h"
#include "platform/input/key_codes.h"

#include <gtest/gtest.h>

namespace {

class input_reader_test : public testing::Test {
protected:
    void key(SDL_Scancode place, bool down, bool repeat = false) {
        reader.handle({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                               .state = down,
                               .repeat = repeat,
                               .keysym = {place}}});
    }
    void finger(Uint32 type, SDL_FingerID id, float x) {
        reader.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F, .windowID = 1}});
    }

    // The size scales finger positions, which SDL gives from 0 to 1: x 0.75 becomes 750 and y 0.5
    // becomes 250.
    platform::input_reader reader{{1000, 500}};
    rt::input_snapshot& devices = reader.devices();
};

TEST(key_codes, follow_the_layout_for_letters_and_the_place_for_the_rest) {
    constexpr SDL_Keycode cyrillic_ef = 0x444;
    // A Latin letter follows the layout, so the Q place that types `a` gives 'A'. A Cyrillic
    // letter falls back to its place. The M place typing a comma gives 0 and not 'M', while a
    // digit's place gives the digit even where the layout types an ampersand.
    for (const auto& [key, code] :
         std::initializer_list<std::pair<SDL_Keysym, int>>{{{SDL_SCANCODE_Q, SDLK_a}, 'A'},
                                                           {{SDL_SCANCODE_A, cyrillic_ef}, 'A'},
                                                           {{SDL_SCANCODE_M, SDLK_COMMA}, 0},
                                                           {{SDL_SCANCODE_1, SDLK_AMPERSAND}, '1'},
                                                           {{SDL_SCANCODE_0, SDLK_0}, '0'},
                                                           {{SDL_SCANCODE_KP_9, SDLK_KP_9}, 105},
                                                           {{SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE}, 222},
                                                           {{SDL_SCANCODE_MUTE, SDLK_MUTE}, 0}})
        EXPECT_EQ(platform::virtual_key(key), code) << key.scancode;
}

TEST_F(input_reader_test, keeps_short_taps_and_ignores_repeats) {
    key(SDL_SCANCODE_RETURN, true);
    key(SDL_SCANCODE_RETURN, false);
    reader.handle({.text = {.type = SDL_TEXTINPUT, .text = "a\xC3\xA9"}});
    // Down and up came within one frame, yet the press still shows. Of the two characters in the
    // text, the last one counts.
    EXPECT_TRUE(devices.keyboard[rt::key::enter].pressed());
    EXPECT_EQ(devices.keyboard.typed(), U'\u00E9');

    devices.next_frame();
    // A repeat makes no new press, and the text that follows it is dropped too.
    key(SDL_SCANCODE_RETURN, true, true);
    reader.handle({.text = {.type = SDL_TEXTINPUT, .text = "a"}});
    EXPECT_FALSE(devices.keyboard[rt::key::enter].down());
    EXPECT_EQ(devices.keyboard.typed(), 0);
}

TEST_F(input_reader_test, a_key_is_down_until_its_twin_or_the_focus_goes) {
    key(SDL_SCANCODE_LSHIFT, true);
    key(SDL_SCANCODE_RSHIFT, true);
    // Both shift keys feed one code, so it stays down while the right one is held.
    key(SDL_SCANCODE_LSHIFT, false);
    devices.next_frame();
    EXPECT_TRUE(devices.keyboard[rt::key::shift].down());
    reader.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(devices.keyboard[rt::key::shift].down());
    EXPECT_FALSE(devices.focused);
}

TEST_F(input_reader_test, fingers_keep_their_pointers) {
    finger(SDL_FINGERDOWN, 7, 0.25F);
    finger(SDL_FINGERDOWN, 8, 0.5F);
    finger(SDL_FINGERDOWN, 9, 0.125F);
    finger(SDL_FINGERUP, 7, 0.25F);
    finger(SDL_FINGERMOTION, 8, 0.75F);
    // Finger 9 moves after finger 7 has left pointer 0. Had it taken that pointer over, the button
    // checked below would be down.
    finger(SDL_FINGERMOTION, 9, 0.125F);
    devices.next_frame();
    EXPECT_FALSE(devices.pointers[0].button.down());
    EXPECT_TRUE(devices.pointers[1].button.down());
    EXPECT_EQ(devices.pointers[1].position, (rt::vec2{750, 250}));
}

TEST_F(input_reader_test, pads_come_and_go) {
    reader.poll();
    // Any real pads have the first slots.
    const rt::pad_state& pad = devices.pads.at(SDL_NumJoysticks());
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    reader.poll();
    ASSERT_TRUE(pad.connected);

    // SDL finds a joystick by its instance id only while it is open, so the poll above must come
    // first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    reader.poll();
    EXPECT_TRUE(pad[rt::pad::y].pressed());
    EXPECT_TRUE(pad[rt::pad::right_trigger].pressed());
    EXPECT_FALSE(pad[SDL_CONTROLLER_BUTTON_Y].down()) << "a standard pad has no raw buttons";
    EXPECT_EQ(pad.stick.x, -1);

    SDL_JoystickDetachVirtual(index);
    reader.poll();
    EXPECT_FALSE(pad.connected);
    // The button was still held when the pad went, so its state has to be cleared along with the
    // connection.
    EXPECT_FALSE(pad[rt::pad::y].down());
}

} // namespace
