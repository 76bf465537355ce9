// The game controllers plugged into the machine, through SDL's game-controller
// API (one mapping for every make of pad). It opens the pads present at start,
// follows hot-plugging, and turns controller events into the engine's
// GamepadState; several pads feed the one state, and unplugging one releases
// what it held.
#pragma once

#include "platform/input/gamepad.h"

#include <map>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine::window {

class Gamepads {
public:
    /// Starts SDL's controller subsystem and opens the pads already plugged in.
    /// Without the subsystem (no permission, no driver) the game plays on
    /// without pads, with one warning.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// The state the events feed (null: none); it learns the pad now plugged in.
    void attach(input::GamepadState* state);
    /// Translates a controller event (device added or removed, button, axis);
    /// true when the event was one.
    bool handle(const SDL_Event& event);
    /// Names of the pads open now, in the order they were plugged in.
    std::vector<std::string> names() const;
    /// "Xbox 360 Controller" or "none connected", for the start-up log.
    std::string summary() const;

private:
    void open(int device_index, bool at_start);
    void close(int instance_id);
    /// Tells the state of the pad plugged in last, or that none is left.
    void report_last();

    bool subsystem_ = false;
    input::GamepadState* state_ = nullptr;
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::string name;
        input::PadLayout layout = input::PadLayout::Xbox;
        long order = 0;
    };
    std::map<int, Pad> pads_;  // by joystick instance id
    long next_order_ = 0;
};

}  // namespace engine::window
