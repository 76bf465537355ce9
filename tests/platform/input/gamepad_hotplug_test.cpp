// Pads through SDL's game-controller API into the pad state, with a virtual
// controller standing in for a real one: plugged in while running, its
// buttons, sticks and triggers, unplugged with a button held.
#include "platform/input/gamepad.h"
#include "platform/window/gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::input::GamepadState;
using engine::input::PadAxis;
using engine::input::PadControl;

class GamepadHotplug : public ::testing::Test {
protected:
    void SetUp() override {
        // No display is needed: only SDL's events and controllers.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        pads = std::make_unique<engine::window::Gamepads>();
        pads->attach(&state);
    }
    void TearDown() override {
        pads.reset();
        SDL_Quit();
    }
    /// Lets SDL turn joystick changes into events, and feeds them as the window's pump does.
    void pump() {
        state.begin_frame();
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads->handle(e);
    }
    GamepadState state;
    std::unique_ptr<engine::window::Gamepads> pads;
};

TEST_F(GamepadHotplug, APadPluggedInFeedsTheStateAndUnpluggingReleasesIt) {
    EXPECT_EQ(pads->summary(), "none connected");
    EXPECT_FALSE(state.connected());
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    pump();
    ASSERT_TRUE(state.connected()) << "the added pad was not opened";
    EXPECT_EQ(pads->names().size(), 1u);
    EXPECT_NE(pads->summary(), "none connected");
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joy, nullptr);

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pump();
    EXPECT_TRUE(state.pressed(PadControl::B));
    EXPECT_TRUE(state.held(PadControl::RightTrigger));
    EXPECT_FLOAT_EQ(state.axis(PadAxis::RightX), 1.0f);
    EXPECT_TRUE(state.in_use());

    // Unplugged with B and the trigger held: both let go, the stick centred.
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_FALSE(state.connected());
    EXPECT_FALSE(state.held(PadControl::B));
    EXPECT_TRUE(state.released(PadControl::B));
    EXPECT_FALSE(state.held(PadControl::RightTrigger));
    EXPECT_FLOAT_EQ(state.axis(PadAxis::RightX), 0.0f);
    EXPECT_EQ(pads->summary(), "none connected");

    // Plugged in again: the state follows.
    ASSERT_GE(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0), 0);
    pump();
    EXPECT_TRUE(state.connected());
}

}  // namespace
