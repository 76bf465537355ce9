// SDL game controllers into the engine's pad state. SDL reports a pad plugged
// in by its device index and every later event by its instance id.
#include "platform/window/gamepads.h"

#include "platform/log/log.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine::window {

namespace {

// Keeps a map of open SDL controllers and funnels their events into one shared GamepadState. Pads
// enter through open, either from the constructor's scan or from a device-added event, and leave
// through close; both end in report_last, which names the newest pad to the state. Button and axis
// events go through handle, where the lookup helpers turn SDL codes into engine ones, and codes
// with no engine equivalent are dropped. The state pointer may be null, in which case pads are
// still tracked and attach catches the state up later.
std::optional<input::PadControl> control_of(Uint8 button) {
    using input::PadControl;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadControl::A;
        case SDL_CONTROLLER_BUTTON_B: return PadControl::B;
        case SDL_CONTROLLER_BUTTON_X: return PadControl::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadControl::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadControl::Guide;
        case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadControl::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadControl::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DpadRight;
        default: return std::nullopt;  // share buttons, paddles, touchpads: not used
    }
}

// Picks the button layout from the controller type SDL detected. Types not listed, unknown ones
// included, count as Xbox, so a pad always gets a usable layout.
input::PadLayout layout_of(SDL_GameController* c) {
    switch (SDL_GameControllerGetType(c)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return input::PadLayout::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return input::PadLayout::Nintendo;
        default: return input::PadLayout::Xbox;
    }
}

std::optional<input::PadAxis> axis_of(Uint8 axis) {
    using input::PadAxis;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

}  // namespace

// The state is still null during this scan, so the pads found here are announced only when attach
// runs. If the subsystem fails to start, the map stays empty and the other methods work as with no
// pads.
Gamepads::Gamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warning(std::string("gamepad: controllers unavailable (") + SDL_GetError() + ")");
        return;
    }
    subsystem_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i, true);
}

// Controllers are closed while their subsystem is still up, and the subsystem is quit only if the
// constructor started it, since SDL counts these starts and stops.
Gamepads::~Gamepads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::attach(input::GamepadState* state) {
    state_ = state;
    report_last();
}

// The highest order number wins. With pads of order 0 and 2 open, the state hears of 2; once that
// one is unplugged, it hears of 0.
void Gamepads::report_last() {
    if (!state_) return;
    const Pad* last = nullptr;
    for (const auto& [id, pad] : pads_)
        if (!last || pad.order > last->order) last = &pad;
    if (last) state_->connect(last->name, last->layout);
    else state_->disconnect();
}

// The map is sorted by SDL's instance id, so the pads are sorted again by the order number open
// gave them.
std::vector<std::string> Gamepads::names() const {
    std::vector<const Pad*> open;
    for (const auto& [id, pad] : pads_) open.push_back(&pad);
    std::sort(open.begin(), open.end(), [](const Pad* a, const Pad* b) { return a->order < b->order; });
    std::vector<std::string> out;
    for (const Pad* p : open) out.push_back(p->name);
    return out;
}

std::string Gamepads::summary() const {
    if (!subsystem_) return "none (controllers unavailable)";
    std::string out;
    for (const std::string& n : names()) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none connected" : out;
}

void Gamepads::open(int device_index, bool at_start) {
    if (!SDL_IsGameController(device_index)) return;  // a joystick SDL has no pad mapping for
    // SDL also queues a device-added event for pads present at start-up, which the constructor has
    // already opened. Without this check each would be opened and listed twice.
    if (pads_.count(SDL_JoystickGetDeviceInstanceID(device_index))) return;  // already open (start-up)
    SDL_GameController* c = SDL_GameControllerOpen(device_index);
    if (!c) {
        log::warning(std::string("gamepad: cannot open a controller (") + SDL_GetError() + ")");
        return;
    }
    // The device index shifts as pads come and go, so the map is keyed by the instance id, which
    // the removal event carries.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    const char* name = SDL_GameControllerName(c);
    Pad& pad = pads_[id];
    // SDL may give no name, so null and empty both get the fallback text. The order counter only
    // grows, so a pad plugged back in counts as the newest.
    pad = Pad{c, name && *name ? name : "unnamed controller", layout_of(c), next_order_++};
    if (!at_start) log::info("gamepad connected: " + pad.name);
    report_last();
}

void Gamepads::close(int instance_id) {
    auto it = pads_.find(instance_id);
    // A removal can name a device that open turned down or failed on; there is nothing to release
    // then.
    if (it == pads_.end()) return;
    log::info("gamepad disconnected: " + it->second.name);
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    if (!state_) return;
    // Whatever the pad held is let go; another pad still plugged in takes over.
    state_->disconnect();
    report_last();
}

// Returns true for these events even when no state is attached or the button is unmapped, so the
// caller stops processing them either way. Button and axis events are not filtered by pad, so each
// open pad drives the same state.
bool Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which, false); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto c = control_of(e.cbutton.button); c && state_)
                state_->set_button(*c, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // -32768 .. 32767 for sticks, 0 .. 32767 for triggers.
            if (auto a = axis_of(e.caxis.axis); a && state_) state_->set_axis(*a, e.caxis.value / 32767.0f);
            return true;
        default: return false;
    }
}

}  // namespace engine::window
