// The desktop window: SDL2 with an OpenGL 3.3 core context (loaded by epoxy),
// vsync, F11 fullscreen, and an event pump that turns mouse, touch, keys and
// wheel into the engine's input state, and game controllers into its pad state. A window that cannot open returns a clear
// error instead of crashing, so the program can print one line and exit 1.
#pragma once

#include "platform/input/gamepad.h"
#include "platform/input/input_state.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine::window {

struct WindowConfig {
    std::string title = "Longshot";
    int width = 1280;         ///< pixels
    int height = 720;
    bool fullscreen = false;  ///< desktop-sized borderless fullscreen
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;      ///< for off-screen runs (benchmarks)
};

struct PumpResult {
    bool quit = false;        ///< the user closed the window (or the system asked to quit)
    bool resized = false;     ///< the drawable size changed this frame
};

class Window {
public:
    /// Opens the window and makes its GL context current. Returns null and sets
    /// `error` (one line) when there is no display or no OpenGL 3.3 core.
    static std::unique_ptr<Window> open(const WindowConfig& config, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Starts the input frame and feeds it every pending event. F11 toggles
    /// fullscreen here. The mouse acts as finger 0 unless a real touch is down.
    PumpResult pump(input::InputState& input);
    /// The pad state that game controllers feed from now on (null: none); pump
    /// starts its frame with the input's. Pads plug in and out while it runs.
    void attach_gamepad(input::GamepadState* pad);
    /// The pads plugged in ("Xbox 360 Controller") or "none connected", for the log.
    std::string gamepad_description() const;
    /// Shows the frame drawn.
    void swap();

    /// Size of the GL framebuffer in pixels.
    glm::ivec2 drawable_size() const;
    bool fullscreen() const;
    void set_fullscreen(bool on);
    void toggle_fullscreen() { set_fullscreen(!fullscreen()); }
    /// Waits for the display's refresh on swap (true) or not.
    void set_vsync(bool on);
    /// The phone's "never sleep" setting: keeps the screen saver off while true.
    void keep_screen_awake(bool on);
    /// Phones lock landscape; a desktop window already is, so this only records it.
    void set_landscape_orientation() {}
    /// Lets another layer (the widget backend, the console) see every raw event
    /// first; the pointer is an SDL_Event. Returning true hides it from the game.
    void set_event_hook(std::function<bool(const void* event)> hook);
    /// Handles for backends that speak SDL directly (SDL_Window*, SDL_GLContext).
    void* native_window() const;
    void* gl_context() const;
    /// "OpenGL 3.3 (Core Profile) Mesa ..., llvmpipe" style description for the log.
    std::string gl_description() const;
    /// Seconds since the window opened (monotonic, real time).
    double seconds() const;

private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::window
